#pragma once
// The paging arithmetic of the list screens: offset, page number, page count and the page
// label ("1...3" after a load or filter, "2...3" after paging, "" for an empty list). It only
// counts; the screen runs the query at inicio() whenever a move says so.
//
// A first page can come before its count: the label then reads "1..." until contou() brings the
// count, and a next-page move asked meanwhile waits for it. Page moves reuse the count of the
// load (contagemDaPagina()), so no page reads it again.
#include "controllers/BaseController.h"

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
    // Whether the count of the list shown is still on its way.
    bool contando() const { return m_contando; }

    // A new condition: back to the first row.
    void reinicia() { m_inicio = 0; }

    // After a load or a filter run. numReg is NUMREG of row 0, or -1 when the list is null;
    // an empty list empties the label and keeps the former page count. contando: the rows came
    // before their count, which contou() brings.
    void carregou(int numReg, bool contando = false);
    // The count of the list shown arrived. Returns whether a next-page move asked meanwhile
    // now goes ahead (the offset has moved; the screen loads the page).
    bool contou(int numReg);

    // After a page move has been loaded: the page label shows the page, or "" for no rows.
    void paginou(bool vazio);

    // Previous page: always reloads (the first page shows itself again).
    void anterior();
    // Next page: moves only while the list has rows and the next offset lies below numReg
    // (-1 for a null list); returns whether to reload. While the count is on its way the move
    // waits for it.
    bool proxima(int numReg);

    // How a page move gets its NUMREG: the count already known, or (still counting) a new one.
    Contagem contagemDaPagina() const {
        return m_contando ? Contagem(Contagem::Adiada) : Contagem::sabida(m_numReg);
    }

    static int paginas(int numReg, int tamanho) { return numReg / tamanho + (numReg % tamanho ? 1 : 0); }

private:
    QString rotuloDaPagina(int pagina) const;

    int m_tamanho;
    int m_inicio = 0;
    int m_pagina = 0;
    int m_totPag = 0;
    int m_numReg = 0;
    bool m_contando = false;
    bool m_proximaPedida = false;
    QString m_rotulo;
};
