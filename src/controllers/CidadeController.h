#pragma once
#include "controllers/BaseController.h"

class CidadeController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using BaseController::BaseController;
};
