#pragma once
// PDF printouts of the order, the average purchase and the stock report over libharu: tabloid
// portrait in millimetres, the core font (WinAnsi text), header lines from the first row's
// QUEBRA, a grid of the rows that continues on new pages with its header row repeated.
// And the default names and the save step the report screens use. No state.
#include "models/Relatorio.h"

#include <QByteArray>
#include <QList>
#include <QString>

class PdfGenerator {
public:
    static QByteArray getPDFBytes(const QList<Relatorio>& linhas);
    static QByteArray getMediaBytes(const QList<Relatorio>& linhas);
    static QByteArray getEstoqueBytes(const QList<Relatorio>& linhas);

    // The folder a save proposes, ending in "/": "/mnt/sdcard/" when it is a writable folder,
    // else the platform's documents folder, made when missing, else the home folder.
    static QString pastaPadrao(const QString& cartao = QStringLiteral("/mnt/sdcard/"));
    // Default file names: "pedido" + the digits of the order number that was searched + ".pdf",
    // "estoque.pdf", "media.pdf".
    static QString nomePedido(const QString& codigoDigitado);
    static QString nomeEstoque() { return QStringLiteral("estoque.pdf"); }
    static QString nomeMedia() { return QStringLiteral("media.pdf"); }
    // Appends ".pdf" unless the extension is exactly "pdf" (case counts).
    static QString comExtensao(const QString& caminho);

    struct Gravacao {
        bool ok = false;
        QString arquivo; // the file as named on disk, extension included
    };
    // Writes the bytes to comExtensao(caminho) through a temporary file renamed into place, so a
    // failure never replaces an older file with half a file.
    static Gravacao salvar(const QString& caminho, const QByteArray& bytes);
};
