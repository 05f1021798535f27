#pragma once
#include "controllers/BaseController.h"

class MensagemController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using BaseController::BaseController;
};
