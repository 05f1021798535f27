#pragma once
#include "controllers/BaseController.h"

class ProdutoController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using BaseController::BaseController;
};
