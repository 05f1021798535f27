#pragma once
// PDF printouts of the order, the average purchase and the stock report over libharu: tabloid
// portrait in millimetres, the core font (WinAnsi text), header lines from the first row's
// QUEBRA, a grid of the rows that continues on new pages with its header row repeated.
// And the save step the report screens call. No state.
#include "models/Relatorio.h"

#include <QByteArray>
#include <QList>
#include <QString>

class PdfGenerator {
public:
    static QByteArray getPDFBytes(const QList<Relatorio>& linhas);
    static QByteArray getMediaBytes(const QList<Relatorio>& linhas);
    static QByteArray getEstoqueBytes(const QList<Relatorio>& linhas);

    // "/mnt/sdcard/" when it exists, else the platform's documents folder (ending in "/").
    static QString pastaPadrao(const QString& cartao = QStringLiteral("/mnt/sdcard/"));
    // Default files in pastaPadrao(): "pedido" + the digits of the order number that was searched
    // + ".pdf", "estoque.pdf", "media.pdf".
    static QString arquivoPedido(const QString& codigoDigitado);
    static QString arquivoEstoque();
    static QString arquivoMedia();
    // Appends ".pdf" unless the extension is exactly "pdf" (case counts).
    static QString comExtensao(const QString& caminho);
    // Writes the bytes to comExtensao(caminho) through a temporary file renamed into place, so a
    // failure never replaces an older file with half a file. On failure shows an "Erro" alert
    // naming the file and returns false.
    static bool salvar(const QString& caminho, const QByteArray& bytes);
};
