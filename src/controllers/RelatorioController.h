#pragma once
#include "controllers/BaseController.h"

class RelatorioController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using BaseController::BaseController;
};
