#pragma once
// The synchronisation pop-up: the user's name, password, server host and service, the two run
// buttons (full run, send orders), Cancel, the progress line with its busy indicator, the wipe
// label for "ADMIN" and the installer label. The run itself is sync/Sincronizacao; this class
// holds the controls' state, starts runs, shows their alerts and ends in completion or Cancel.
// The password, plain or scrambled, is never logged or shown.
#include "models/Usuario.h"
#include "views/Tela.h"

#include <functional>

class Popups;
class Sincronizacao;

class AtualizaDadosPHP2 : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString nomUsu READ nomUsu WRITE setNomUsu NOTIFY camposChanged)
    Q_PROPERTY(QString senUsu READ senUsu WRITE setSenUsu NOTIFY camposChanged)
    Q_PROPERTY(QString serWeb READ serWeb WRITE setSerWeb NOTIFY camposChanged)
    Q_PROPERTY(QString gatWeb READ gatWeb WRITE setGatWeb NOTIFY camposChanged)
    Q_PROPERTY(bool status READ status NOTIFY estadoChanged)
    Q_PROPERTY(bool camposHabilitados READ camposHabilitados NOTIFY estadoChanged)
    Q_PROPERTY(bool btOkHabilitado READ btOkHabilitado NOTIFY estadoChanged)
    Q_PROPERTY(bool btEnviarHabilitado READ btEnviarHabilitado NOTIFY estadoChanged)
    Q_PROPERTY(bool btCancelaHabilitado READ btCancelaHabilitado NOTIFY estadoChanged)
    Q_PROPERTY(bool ocupado READ ocupado NOTIFY estadoChanged)
    Q_PROPERTY(int larguraOcupado READ larguraOcupado NOTIFY estadoChanged)
    Q_PROPERTY(bool btLimparVisivel READ btLimparVisivel NOTIFY estadoChanged)
    Q_PROPERTY(QString msgAtu READ msgAtu NOTIFY msgAtuChanged)
    Q_PROPERTY(QString btOkLabel READ btOkLabel CONSTANT)
    Q_PROPERTY(QString btEnviarLabel READ btEnviarLabel CONSTANT)
    Q_PROPERTY(QString foco READ foco NOTIFY focoChanged)
public:
    AtualizaDadosPHP2(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);
    ~AtualizaDadosPHP2() override;

    // Opens the pop-up over the current screen; fOK, when given, runs at completion and on Cancel.
    static AtualizaDadosPHP2* show(Popups& popups, std::function<void()> fOK = {});

    void inicializa() override; // the opening rules

    Q_INVOKABLE void btOk_clickHandler() { iniciaExecucao(QStringLiteral("T")); }
    Q_INVOKABLE void btEnviar_clickHandler() { iniciaExecucao(QStringLiteral("P")); }
    Q_INVOKABLE void btCancela_clickHandler();
    Q_INVOKABLE void btLimpar_clickHandler();
    Q_INVOKABLE void lbAtualizar_clickHandler();

    void criaObjetoRemoto(const QString& host);
    void atualizaDadosUsuario(const QString& tipo);
    void habilita();

    QString nomUsu() const { return m_nomUsu; }
    void setNomUsu(const QString& s);
    QString senUsu() const { return m_senUsu; }
    void setSenUsu(const QString& s);
    QString serWeb() const { return m_serWeb; }
    void setSerWeb(const QString& s);
    QString gatWeb() const { return m_gatWeb; }
    void setGatWeb(const QString& s);
    bool status() const { return m_status; }
    bool camposHabilitados() const { return m_camposHabilitados; }
    bool btOkHabilitado() const { return m_btOk; }
    bool btEnviarHabilitado() const { return m_btEnviar; }
    bool btCancelaHabilitado() const { return m_btCancela; }
    bool ocupado() const { return m_ocupado; }
    int larguraOcupado() const { return m_ocupado ? 106 : 0; }
    bool btLimparVisivel() const { return m_btLimpar; }
    QString msgAtu() const { return m_msgAtu; }
    static QString btOkLabel() { return QStringLiteral("Atualização\nCompleta"); }
    static QString btEnviarLabel() { return QStringLiteral("Enviar\nPedidos"); }
    QString foco() const { return m_foco; }

    const Usuario& usuarioVo() const;
    Sincronizacao* sincronizacao() const { return m_sinc; }
    bool temConclusao() const { return bool(m_fOK); }

signals:
    void camposChanged();
    void estadoChanged();
    void msgAtuChanged();
    void focoChanged();

private:
    void iniciaExecucao(const QString& tipo);
    void conclui();
    void falhou(const QString& mensagem, bool quebraLinhas);
    void defineMsg(const QString& m);
    void defineFoco(const QString& campo);
    // The shared user list reloaded by the name field; keepIfNone leaves it when nobody has it.
    void recarregaUsuarios(bool mantemSemLinhas);

    Sincronizacao* m_sinc = nullptr;
    std::function<void()> m_fOK;
    bool m_status = true;
    bool m_camposHabilitados = true;
    bool m_btOk = true;
    bool m_btEnviar = false;
    bool m_btCancela = true;
    bool m_ocupado = false;
    bool m_btLimpar = false;
    QString m_nomUsu;
    QString m_senUsu;
    QString m_serWeb;
    QString m_gatWeb;
    QString m_msgAtu;
    QString m_foco;
};
