#pragma once
// Internal messages of one company: received and written messages (F599MSG), their recipients
// (F599MDT) and the people one can write to (F599MSU). Written messages stay "N" until a full
// synchronisation replaces the tables; the export builds their statements for the server.
// Codes arrive as decimal texts. Filters may use M (F599MSG) and U (F599MSU).
#include "controllers/BaseController.h"
#include "models/Mensagem.h"
#include "models/MensagemDst.h"
#include "models/MensagemUsu.h"
#include "platform/Filtro.h"

class MensagemController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(
        QVariantList dataProviderRecebida READ dataProviderRecebidaQml NOTIFY dataProviderRecebidaChanged)
    Q_PROPERTY(QVariantList dataProviderEnviada READ dataProviderEnviadaQml NOTIFY dataProviderEnviadaChanged)
    Q_PROPERTY(QVariantList dataProviderUsuMsg READ dataProviderUsuMsgQml NOTIFY dataProviderUsuMsgChanged)
    Q_PROPERTY(QVariantList dataProviderDstMsg READ dataProviderDstMsgQml NOTIFY dataProviderDstMsgChanged)
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
    Q_PROPERTY(Mensagem item READ item NOTIFY itemChanged)
public:
    using BaseController::BaseController;

    void OnPostConstruct() override;

    // Message users whose name begins with the typed text (wildcards in it are literal).
    static Filtro nomeComeca(const QString& texto);

    void getMsgRecebida(const QString& codEmp, const Filtro& filtro = Filtro());
    void getMsgEnviada(const QString& codEmp, const QString& codUsu, const Filtro& filtro = Filtro());
    void getUsuMsg(const QString& codEmp, const QString& codCcu, const Filtro& filtro = Filtro());
    void getDstMsg(const QString& codEmp, const QString& codInt);
    int getId(const QString& codEmp);
    // The unsent messages that the sender writes out, one statement per recipient: only his own.
    void getMensagemExportacao(const QString& codEmp, const QString& codUsuRemetente);
    // The condition, over the message alias `m`, of a message that the export of the company
    // `empresa` by the user `usuario` takes (SQL expressions: bound "?" or numbers): unsent,
    // written by that user, with a recipient. The export, the mark that sets it as sent and
    // the clearing share it, so that they touch the same rows.
    static QString condicaoExportavel(const QString& m, const QString& empresa, const QString& usuario);
    // The message and its recipients, all or nothing.
    void enviarMensagem(const Mensagem& mensagem, const QList<MensagemUsu>& destinatarios);
    static QString exibirDestinatarioMsg(const QList<MensagemUsu>& destinatarios);
    void atualizaMsgLida(const QString& codEmp, const QString& codInt);
    void deletaMsg(const QString& codEmp, const QString& codInt);

    const std::optional<QList<Mensagem>>& dataProviderRecebida() const { return m_recebida; }
    void setDataProviderRecebida(std::optional<QList<Mensagem>> l);
    QVariantList dataProviderRecebidaQml() const { return Registro::paraQml(m_recebida); }

    const std::optional<QList<Mensagem>>& dataProviderEnviada() const { return m_enviada; }
    void setDataProviderEnviada(std::optional<QList<Mensagem>> l);
    QVariantList dataProviderEnviadaQml() const { return Registro::paraQml(m_enviada); }

    const std::optional<QList<MensagemUsu>>& dataProviderUsuMsg() const { return m_usuMsg; }
    void setDataProviderUsuMsg(std::optional<QList<MensagemUsu>> l);
    QVariantList dataProviderUsuMsgQml() const { return Registro::paraQml(m_usuMsg); }

    const std::optional<QList<MensagemDst>>& dataProviderDstMsg() const { return m_dstMsg; }
    void setDataProviderDstMsg(std::optional<QList<MensagemDst>> l);
    QVariantList dataProviderDstMsgQml() const { return Registro::paraQml(m_dstMsg); }

    const std::optional<QList<Mensagem>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Mensagem>> l);
    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }

    const Mensagem& item() const { return m_item; }
    void setItem(const Mensagem& m);

signals:
    void dataProviderRecebidaChanged();
    void dataProviderEnviadaChanged();
    void dataProviderUsuMsgChanged();
    void dataProviderDstMsgChanged();
    void dataProviderChanged();
    void itemChanged();

private:
    void gravaMensagem(const Mensagem& mensagem, const QList<MensagemUsu>& destinatarios);

    std::optional<QList<Mensagem>> m_recebida;
    std::optional<QList<Mensagem>> m_enviada;
    std::optional<QList<MensagemUsu>> m_usuMsg;
    std::optional<QList<MensagemDst>> m_dstMsg;
    std::optional<QList<Mensagem>> m_dataProvider;
    Mensagem m_item;
};
