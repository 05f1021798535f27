#pragma once
#include "controllers/BaseController.h"

class ClienteController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using BaseController::BaseController;
};
