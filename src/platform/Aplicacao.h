#pragma once
// The application object of the toolkit, with the last safety net: an exception escaping an
// event handler (a timer, a network reply) is shown as an "Erro" alert instead of ending the app.
#include <QApplication>

class Aplicacao : public QApplication {
    Q_OBJECT
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
