#pragma once
// The report menu: six reports, each opening its own screen; a tap on no entry does nothing.
#include "views/Tela.h"

#include <QStringList>

class Relatorios : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList RelatoriosList READ RelatoriosList CONSTANT)
public:
    using Tela::Tela;

    static QStringList RelatoriosList();
    // The screen of each entry, in the order of the list.
    static QStringList telas();

    Q_INVOKABLE void RelatoriosList_changeHandler(int indice);
    Q_INVOKABLE void btVoltar_clickHandler();
};
