#pragma once
// The frame shared by the tabular report screens: the current user, the input checks one at a
// time (the first failing one in an "Erro" alert), the search, the report document in a web
// view that is created afresh at every search and every layout pass, the optional PDF button
// with its save step, and no web view left behind when the screen is left. The page shows the
// web view below the inputs and hides it while a pop-up is open.
#include "models/Relatorio.h"
#include "models/Usuario.h"
#include "views/Tela.h"

#include <QStringList>
#include <QUrl>

class RelatorioController;
class UsuarioController;

class TelaRelatorio : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool temWebView READ temWebView NOTIFY webViewChanged)
    Q_PROPERTY(int versaoWebView READ versaoWebView NOTIFY webViewChanged)
    Q_PROPERTY(QString documento READ documento NOTIFY webViewChanged)
    Q_PROPERTY(bool temPdf READ temPdf CONSTANT)
    Q_PROPERTY(bool btPdfVisivel READ btPdfVisivel NOTIFY alterado)
    Q_PROPERTY(QString nomePadrao READ nomePadrao NOTIFY alterado)
public:
    // The arguments of toHTML after the rows.
    struct ArgumentosHtml {
        QString titulo;
        QString colunas;
        QString numColunas;
        QString numTotais = QStringLiteral("0");
        QStringList rotulosTotais;
        QString zebrado = QStringLiteral("N");
    };

    TelaRelatorio(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);
    ~TelaRelatorio() override;

    void inicializa() override;

    Q_INVOKABLE void btPesquisar_clickHandler();
    // The layout pass: the page calls it whenever its size changes.
    Q_INVOKABLE void updateDisplayList();
    Q_INVOKABLE void btVoltar_clickHandler();
    Q_INVOKABLE void btHome_clickHandler();
    // The folder the save dialog opens on; it exists once this returns.
    Q_INVOKABLE QUrl pastaPdf() const;
    // The save dialog confirmed a name in a folder: the rows in the shared controller at this
    // moment are written there as PDF, and an "Informação" or "Erro" alert names the file.
    Q_INVOKABLE void salvaPdf(const QUrl& pasta, const QString& nome);

    bool temWebView() const { return m_temWebView; }
    int versaoWebView() const { return m_versaoWebView; }
    QString documento() const { return m_documento; }
    virtual bool temPdf() const { return false; }
    bool btPdfVisivel() const { return m_btPdf; }
    // The file name the save dialog proposes.
    virtual QString nomePadrao() const { return QString(); }
    const Usuario& usuarioVo() const { return m_usuarioVo; }

    // The report document with what keeps it inert: no script runs, no link is followed.
    static QString documentoInerte(const QString& html);

signals:
    void alterado();
    void webViewChanged();

protected:
    // The screen's defaults, after the user is known.
    virtual void defaults() {}
    // The message of the first failing input check, or an empty text.
    virtual QString valida() = 0;
    virtual void consulta() = 0;
    virtual QString naoEncontrado() const { return QStringLiteral("Dados não encontrados."); }
    virtual ArgumentosHtml formato() const = 0;
    virtual QByteArray pdf(const QList<Relatorio>&) const { return {}; }
    // Runs when a search found rows, before the document is built.
    virtual void encontrou() {}

    RelatorioController* relatorioController() const { return m_relatorioController; }
    UsuarioController* usuarioController() const { return m_usuarioController; }
    void recusa(const QString& mensagem);
    void escondePdf();

private:
    void criaWebView();
    void descartaWebView();

    RelatorioController* m_relatorioController;
    UsuarioController* m_usuarioController;
    Usuario m_usuarioVo;
    QList<Relatorio> m_linhas;
    bool m_temWebView = false;
    int m_versaoWebView = 0;
    QString m_documento;
    bool m_btPdf = false;
};
