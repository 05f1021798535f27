#pragma once
// The main menu: who is logged in and when the last full synchronisation ran, the access rules
// before each area, and the banner of due reminders refreshed by one 20-second timer. Leaving
// the menu by a button closes the banner and stops the timer first.
#include "controllers/AgendaController.h"
#include "models/Usuario.h"
#include "views/Tela.h"

#include <QTimer>
#include <memory>

class UsuarioController;

class MenuPrincipal : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString nomUsu READ nomUsu NOTIFY usuarioChanged)
    Q_PROPERTY(QString atlUsu READ atlUsu NOTIFY usuarioChanged)
    Q_PROPERTY(QString html READ html NOTIFY bannerChanged)
    Q_PROPERTY(bool bannerVisivel READ bannerVisivel NOTIFY bannerChanged)
    Q_PROPERTY(int versaoBanner READ versaoBanner NOTIFY bannerChanged)
public:
    static constexpr int IntervaloAlerta = 20000;
    // The banner's place on the application window.
    static constexpr int BannerX = 0;
    static constexpr int BannerY = 70;
    static constexpr int BannerAltura = 33;

    MenuPrincipal(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);
    ~MenuPrincipal() override;

    void inicializa() override { OnInit(nullptr); }

    Q_INVOKABLE void OnInit(QObject* evento = nullptr);
    Q_INVOKABLE void atualizaUsuario();
    void exibeAlerta();
    void atualizaAlerta();
    Q_INVOKABLE void close();

    Q_INVOKABLE void btCliente_clickHandler();
    Q_INVOKABLE void btProduto_clickHandler();
    Q_INVOKABLE void btPedido_clickHandler();
    Q_INVOKABLE void btFinanceiro_clickHandler();
    Q_INVOKABLE void btMensagem_clickHandler();
    Q_INVOKABLE void btAgenda_clickHandler();
    Q_INVOKABLE void btRelatorio_clickHandler();
    Q_INVOKABLE void btSupervisor_clickHandler();
    Q_INVOKABLE void btAtualizar_clickHandler();
    Q_INVOKABLE void btLogar_clickHandler();

    // The banner document around the joined reminder fragments.
    static QString documentoBanner(const QString& textos);

    QString nomUsu() const { return m_usuarioVo.NOMUSU; }
    QString atlUsu() const { return m_usuarioVo.DATAATL(); }
    const Usuario& usuarioVo() const { return m_usuarioVo; }
    QString html() const { return m_html; }
    // Whether the web view exists; each new one gets a new version, so the page rebuilds it.
    bool bannerVisivel() const { return m_temWebView; }
    int versaoBanner() const { return m_versaoBanner; }
    QTimer* timer() const { return m_timer.get(); }
    AgendaController* agendaController() const { return m_agendaController.get(); }

signals:
    void usuarioChanged();
    void bannerChanged();

private:
    void mostraBanner(bool removeSemAlertas);
    void descartaWebView();
    // true when the password has expired: the change pop-up opens instead of the area.
    bool testeSenha();
    bool sistemaAtualizado();
    void recusa(const QString& mensagem);
    // Pushes an area's screen; areas not built yet have no screen registered and stay closed.
    void abre(const QString& tela);
    // The synchronisation pop-up, with OnInit as its completion function.
    void abreSincronizacao();

    UsuarioController* m_usuarioController = nullptr;
    Usuario m_usuarioVo;
    std::unique_ptr<AgendaController> m_agendaController;
    QString m_html;
    bool m_temWebView = false;
    int m_versaoBanner = 0;
    std::unique_ptr<QTimer> m_timer;
};
