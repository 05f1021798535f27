#pragma once
#include "controllers/BaseController.h"

class EstoqueController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using BaseController::BaseController;
};
