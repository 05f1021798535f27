#include "views/componentes/Paginador.h"

void Paginador::carregou(int numReg) {
    if (numReg < 0) {
        m_rotulo = QString(QLatin1String(""));
        return;
    }
    m_totPag = paginas(numReg, m_tamanho);
    m_rotulo = QStringLiteral("1...") + QString::number(m_totPag);
}

void Paginador::paginou(bool vazio) {
    m_rotulo = vazio ? QString(QLatin1String(""))
                     : QString::number(m_pagina) + QStringLiteral("...") + QString::number(m_totPag);
}

void Paginador::anterior() {
    if (m_inicio > 0)
        m_inicio -= m_tamanho;
    if (m_inicio < 0)
        m_inicio = 0;
    m_pagina = m_inicio / m_tamanho + 1;
}

bool Paginador::proxima(int numReg) {
    if (numReg < 0 || m_inicio + m_tamanho >= numReg)
        return false;
    m_inicio += m_tamanho;
    m_pagina = m_inicio / m_tamanho + 1;
    return true;
}
