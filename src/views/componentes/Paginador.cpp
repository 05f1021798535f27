/*
 * Keeps offset, page and label in step. carregou() starts a list, contou() supplies a late count,
 * and anterior() or proxima() moves the offset before paginou() writes the label.
 */
#include "views/componentes/Paginador.h"

QString Paginador::rotuloDaPagina(int pagina) const {
    return QString::number(pagina) + QStringLiteral("...") + (m_contando ? QString() : QString::number(m_totPag));
}

void Paginador::carregou(int numReg, bool contando) {
    m_proximaPedida = false;
    if (numReg < 0 && !contando) {
        m_contando = false;
        m_rotulo = QString(QLatin1String(""));
        return;
    }
    m_contando = contando;
    if (!contando) {
        m_numReg = numReg;
        m_totPag = paginas(numReg, m_tamanho);
    }
    m_rotulo = rotuloDaPagina(1);
}

bool Paginador::contou(int numReg) {
    if (!m_contando)
        return false;
    // Cleared before proxima() below, which would otherwise only note the request again.
    m_contando = false;
    m_numReg = numReg;
    m_totPag = paginas(numReg, m_tamanho);
    // Offset 40 with pages of 20 is page 3.
    m_rotulo = rotuloDaPagina(m_inicio / m_tamanho + 1);
    const bool pedida = m_proximaPedida;
    m_proximaPedida = false;
    return pedida && proxima(numReg);
}

void Paginador::paginou(bool vazio) {
    m_rotulo = vazio ? QString(QLatin1String("")) : rotuloDaPagina(m_pagina);
}

void Paginador::anterior() {
    if (m_inicio > 0)
        m_inicio -= m_tamanho;
    if (m_inicio < 0)
        m_inicio = 0;
    m_pagina = m_inicio / m_tamanho + 1;
}

bool Paginador::proxima(int numReg) {
    if (m_contando) {
        m_proximaPedida = true;
        return false;
    }
    // With 40 rows and pages of 20, offset 20 is the last: 20 + 20 is not below 40.
    if (numReg < 0 || m_inicio + m_tamanho >= numReg)
        return false;
    m_inicio += m_tamanho;
    m_pagina = m_inicio / m_tamanho + 1;
    return true;
}
