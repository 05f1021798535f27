#pragma once
// The paging arithmetic of the list screens: offset, page number, page count and the page
// label ("1...3" after a load or filter, "2...3" after paging, "" for an empty list). It only
// counts; the screen runs the query at inicio() whenever a move says so.
#include <QString>

class Paginador {
public:
    explicit Paginador(int tamanho)
        : m_tamanho(tamanho) {}

    int tamanho() const { return m_tamanho; }
    int inicio() const { return m_inicio; }
    int pagina() const { return m_pagina; }
    int totPag() const { return m_totPag; }
    const QString& rotulo() const { return m_rotulo; }

    // A new condition: back to the first row.
    void reinicia() { m_inicio = 0; }

    // After a load or a filter run. numReg is NUMREG of row 0, or -1 when the list is null;
    // an empty list empties the label and keeps the former page count.
    void carregou(int numReg);

    // After a page move has been loaded: the page label shows the page, or "" for no rows.
    void paginou(bool vazio);

    // Previous page: always reloads (the first page shows itself again).
    void anterior();
    // Next page: moves only while the list has rows and the next offset lies below numReg
    // (-1 for a null list); returns whether to reload.
    bool proxima(int numReg);

    static int paginas(int numReg, int tamanho) { return numReg / tamanho + (numReg % tamanho ? 1 : 0); }

private:
    int m_tamanho;
    int m_inicio = 0;
    int m_pagina = 0;
    int m_totPag = 0;
    QString m_rotulo;
};
