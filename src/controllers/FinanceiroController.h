#pragma once
#include "controllers/BaseController.h"

class FinanceiroController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using BaseController::BaseController;
};
