/*
 * Edits one customer, new or existing, and writes it through ClienteController. m_cliente holds
 * the record: campos() turns it into the map the screen reads, and defineCampo writes typed text
 * back by property name. The pickers for type, status and city take an index into a list and set
 * both the code in m_cliente and the label shown, while the state picker just filters the cities.
 * bloqueado() limits what may change for a customer that came from the server, in the handlers as
 * well as in the checks of btSalvar_clickHandler. Saving and going back both end in
 * voltaParaLista.
 */
#include "views/CadastroClientes.h"

#include "controllers/CidadeController.h"
#include "controllers/ClienteController.h"
#include "controllers/UsuarioController.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "views/componentes/Cores.h"

#include <QMetaProperty>

namespace {
// These strings are looked up as property names of Cliente and must match them exactly. A name
// listed here is both exposed by campos() and accepted by defineCampo.
const QStringList camposTexto{QStringLiteral("RAZCLI"), QStringLiteral("FANCLI"), QStringLiteral("CPFCGC"),
                              QStringLiteral("NUMIES"), QStringLiteral("ENDEND"), QStringLiteral("NUMEND"),
                              QStringLiteral("BAIEND"), QStringLiteral("CEPEND"), QStringLiteral("DDAEND"),
                              QStringLiteral("TEAEND"), QStringLiteral("FONEMB"), QStringLiteral("CNTEMB"),
                              QStringLiteral("EMLEMB")};
// What stays editable for a customer that came from the server.
const QStringList camposContato{QStringLiteral("DDAEND"), QStringLiteral("TEAEND"), QStringLiteral("FONEMB"),
                                QStringLiteral("CNTEMB"), QStringLiteral("EMLEMB")};
// Keys of m_cores that each save resets. CODCID and TIPPES are included although they are picked,
// not typed.
const QStringList camposTingidos{QStringLiteral("RAZCLI"), QStringLiteral("CPFCGC"), QStringLiteral("NUMIES"),
                                 QStringLiteral("DDAEND"), QStringLiteral("TEAEND"), QStringLiteral("EMLEMB"),
                                 QStringLiteral("CODCID"), QStringLiteral("TIPPES")};

// A name that is no property of Cliente gives index -1 and an invalid QMetaProperty, so callers
// must pass names from camposTexto.
QMetaProperty propriedade(const QString& nome) {
    const QMetaObject& mo = Cliente::staticMetaObject;
    return mo.property(mo.indexOfProperty(nome.toLatin1().constData()));
}
} // namespace

CadastroClientes::CadastroClientes(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_clientes(controller<ClienteController>())
    , m_cidades(controller<CidadeController>()) {
    for (const QString& c : camposTingidos)
        m_cores.insert(c, Cores::normal());
    // The controllers hold both lists, so their change signals are passed on to make the screen
    // read tipos() and cidades() again.
    connect(m_clientes, &ClienteController::dataProviderTipoChanged, this, &CadastroClientes::listasChanged);
    connect(m_cidades, &CidadeController::dataProviderChanged, this, &CadastroClientes::listasChanged);
}

QStringList CadastroClientes::situacoes() {
    return {QStringLiteral("ATIVO"), QStringLiteral("INATIVO"), QStringLiteral("BLOQUEADO")};
}

// The order matters: m_iEstado is a position in this list and calloutCidade_openHandler sets fixed
// ones. Counting from 0, 5 is CE and 23 is SC, so an entry inserted ahead of CE would shift both.
QStringList CadastroClientes::estados() {
    return {QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
            QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
            QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"),
            QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"),
            QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
            QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
            QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")};
}

QVariantList CadastroClientes::tipos() const {
    return m_clientes->dataProviderTipoQml();
}
QVariantList CadastroClientes::cidades() const {
    return m_cidades->dataProviderQml();
}

QVariantMap CadastroClientes::campos() const {
    QVariantMap m;
    for (const QString& c : camposTexto) {
        const QString v = propriedade(c).readOnGadget(&m_cliente).toString();
        // A null text is replaced by an empty one, so the screen gets a string for each text
        // field.
        m.insert(c, v.isNull() ? QString(QLatin1String("")) : v);
    }
    m.insert(QStringLiteral("CODCLI"), QString::number(m_cliente.CODCLI));
    m.insert(QStringLiteral("SITUACAO"), m_situacao);
    m.insert(QStringLiteral("DESTIP"), m_desTip);
    m.insert(QStringLiteral("CIDADE"), m_cidade);
    m.insert(QStringLiteral("LIMCRE"), Formato::moeda(m_cliente.LIMCRE));
    m.insert(QStringLiteral("ABTCLI"), Formato::moeda(m_cliente.ABTCLI));
    m.insert(QStringLiteral("ATRCLI"), Formato::moeda(m_cliente.ATRCLI));
    m.insert(QStringLiteral("REDECLI"), m_cliente.REDECLI());
    return m;
}

void CadastroClientes::inicializa() {
    protegido([&] {
        // These two values come first because the numbering below and the later list queries use
        // them. Without a current user they stay as they were.
        if (const Usuario* u = controller<UsuarioController>()->usuarioAtual()) {
            m_codEmp = u->CODEMP;
            m_codVen = u->CODVEN;
        }
        if (!dados().isValid()) {
            m_vControle = QStringLiteral("I");
            m_cliente = Cliente();
            // The candidate number is at least 9900001: a getId result of 0 becomes 9900001, while
            // 9900007 stays as it is. codNovLivre then settles the final number from that.
            m_cliente.CODNOV = m_clientes->codNovLivre(std::max(m_clientes->getId(m_codVen, m_codEmp), 9900001));
            m_cliente.CODNOW = m_clientes->getCodNow();
            m_cliente.STUCLI = QStringLiteral("N");
            m_cliente.LIMCRE = m_cliente.ABTCLI = m_cliente.ATRCLI = 0;
            m_cliente.EMIAVS = QStringLiteral("N");
            m_cliente.OBSCLI = QString(QLatin1String(""));
            // SITCLI and m_situacao hold the same status as code and as label, so they must be set
            // in step.
            m_cliente.SITCLI = QStringLiteral("A");
            m_cliente.CODEMP = m_codEmp;
            m_cliente.CODVEN = m_codVen;
            m_cliente.CODTAB = 1;
            m_situacao = QStringLiteral("ATIVO");
        } else {
            m_vControle = QStringLiteral("A");
            m_cliente = qvariant_cast<Cliente>(dados());
            m_situacao = m_cliente.SITUACAO();
            if (m_cliente.CODTIP != 0) {
                // Loads the type list filtered to this one code to get its label. first() needs at
                // least one row, so this relies on the list being absent, not empty, when nothing
                // matches.
                m_clientes->getTipoCliente(m_codEmp, ClienteController::porTipo(m_cliente.CODTIP));
                if (const auto& t = m_clientes->dataProviderTipo())
                    m_desTip = t->first().DESTIP;
            }
            if (m_cliente.CODCID != 0)
                m_cidade = m_cidades->buscaCidade(m_cliente.CODCID);
            // With EMIAVS at "S" the text in OBSCLI is shown as soon as the customer is opened.
            if (m_cliente.EMIAVS == QLatin1String("S"))
                MyAlert::show(m_cliente.OBSCLI, QStringLiteral("Informação"), this);
        }
        emit alterado();
    });
}

// A refused write is dropped without a signal. When bloqueado() holds, EMLEMB still gets through
// because it is in camposContato, while RAZCLI does not.
void CadastroClientes::defineCampo(const QString& campo, const QString& valor) {
    if (!camposTexto.contains(campo) || (bloqueado() && !camposContato.contains(campo)))
        return;
    propriedade(campo).writeOnGadget(&m_cliente, valor);
    emit alterado();
}

// Trims first, so spaces alone count as missing.
bool CadastroClientes::falta(const QString& texto) {
    return BaseController::trim(texto).isEmpty();
}

// Formats the number for the given type, checks the formatted text and returns whether it passed.
// The formatted text and the type are kept even on failure, so the user corrects what is shown.
// btSalvar_clickHandler relies on the result too.
bool CadastroClientes::rbTipo_clickHandler(const QString& tipo) {
    m_cores.insert(QStringLiteral("TIPPES"), Cores::normal());
    bool passou = false;
    // Null means there is no number to format: the field is coloured and the result is false.
    if (m_cliente.CPFCGC.isNull()) {
        m_cores.insert(QStringLiteral("CPFCGC"), Cores::erro());
    } else {
        m_cliente.CPFCGC = ClienteController::formataCPFCNPJ(tipo, m_cliente.CPFCGC);
        if (!ClienteController::validaCPFCNPJ(tipo, m_cliente.CPFCGC)) {
            m_cores.insert(QStringLiteral("CPFCGC"), Cores::erro());
        } else {
            m_cores.insert(QStringLiteral("CPFCGC"), Cores::normal());
            passou = true;
        }
    }
    m_cliente.TIPPES = tipo;
    emit alterado();
    return passou;
}

void CadastroClientes::btSalvar_clickHandler() {
    // Colours are reset before the checks, which then all run, so one alert can list several
    // problems.
    for (const QString& c : camposTingidos)
        m_cores.insert(c, Cores::normal());
    QString msg;
    auto marca = [&](const char* linha, const QString& campo) {
        msg += QString::fromUtf8(linha);
        m_cores.insert(campo, Cores::erro());
    };
    // Fields shown disabled (a customer from the server) are not asked for: they cannot be typed.
    const bool livre = !bloqueado();
    if (livre && falta(m_cliente.RAZCLI))
        marca("Informe a Razão Social.\n", QStringLiteral("RAZCLI"));
    if (livre && falta(m_cliente.CPFCGC))
        marca("Informe o CPF/CNPJ.\n", QStringLiteral("CPFCGC"));
    if (livre) {
        if (m_cliente.TIPPES.isEmpty()) {
            marca("Informe pessoa Fisica/Juridica.\n", QStringLiteral("TIPPES"));
        } else {
            // Anything other than "J" is handled as "F". The call below also reformats CPFCGC and
            // sets TIPPES, so this check changes the record that is about to be saved.
            const QString tipo =
                m_cliente.TIPPES == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("F");
            // The handler has already coloured CPFCGC, so just the message is added.
            if (!rbTipo_clickHandler(tipo))
                msg += QStringLiteral("CPF/CNPJ inválido.\n");
        }
    }
    if (livre && falta(m_cliente.NUMIES))
        marca("Informe a Inscrição Estadual.\n", QStringLiteral("NUMIES"));
    // This check and the next two apply even when bloqueado() holds, because the three fields are
    // in camposContato and stay editable.
    if (falta(m_cliente.DDAEND))
        marca("Informe o DDD do telefone.\n", QStringLiteral("DDAEND"));
    if (falta(m_cliente.TEAEND))
        marca("Informe o telefone.\n", QStringLiteral("TEAEND"));
    if (falta(m_cliente.EMLEMB))
        marca("Informe o email.\n", QStringLiteral("EMLEMB"));
    if (livre && m_cliente.CODCID == 0)
        marca("Informe a cidade.\n", QStringLiteral("CODCID"));
    // Signalled before the early return, so a refusal shows its colours and the reformatted
    // number.
    emit alterado();
    if (!msg.isEmpty()) {
        MyAlert::show(msg, QStringLiteral("Erro"), this, false);
        return;
    }
    protegido([&] {
        if (m_vControle == QLatin1String("I")) {
            m_clientes->incluiCliente(m_cliente);
            MyAlert::show(QStringLiteral("Inclusão realizada com sucesso!"), QStringLiteral("Informação"),
                          this);
        } else {
            // A customer added here carries "N" and keeps it when edited again; other values
            // become "A".
            if (m_cliente.STUCLI != QLatin1String("N"))
                m_cliente.STUCLI = QStringLiteral("A");
            m_clientes->alteraCliente(m_cliente);
            MyAlert::show(QStringLiteral("Alteração realizada com sucesso!"), QStringLiteral("Informação"),
                          this);
        }
        voltaParaLista();
    });
}

// Reloads the list for m_codEmp before the pop, so it is current when it shows again. If getAll
// throws, the form stays open.
void CadastroClientes::voltaParaLista() {
    m_clientes->getAll(0, m_codEmp);
    navegador().pop();
}

void CadastroClientes::btVoltar_clickHandler() {
    protegido([&] { voltaParaLista(); });
}

void CadastroClientes::btHome_clickHandler() {
    navegador().push(QStringLiteral("MenuPrincipal"));
}

// Loads the list without the type filter whenever the picker opens, since inicializa may have left
// it narrowed to one type.
void CadastroClientes::calloutTipo_openHandler() {
    protegido([&] { m_clientes->getTipoCliente(m_codEmp); });
}

void CadastroClientes::spinnerTipo_clickHandler(int indice) {
    // The index refers to the list as the controller holds it now, which may be absent or shorter
    // than before, hence the checks.
    const auto& t = m_clientes->dataProviderTipo();
    if (bloqueado() || !t || indice < 0 || indice >= t->size())
        return;
    m_tipoCliVo = t->at(indice);
    m_desTip = m_tipoCliVo.DESTIP;
    m_cliente.CODTIP = m_tipoCliVo.CODTIP;
    emit alterado();
}

void CadastroClientes::spinnerSituacao_clickHandler(int indice) {
    const QStringList s = situacoes();
    if (bloqueado() || indice < 0 || indice >= s.size())
        return;
    // The label goes to the screen and its code to the record, so the two cannot drift apart.
    m_situacao = s.at(indice);
    m_cliente.SITCLI = ClienteController::buscaSituacao(m_situacao);
    emit alterado();
}

void CadastroClientes::carregaCidades(const QString& inicioNome, bool porNome) {
    protegido([&] {
        // value() gives an empty text when m_iEstado lies outside the list, where at() would fail.
        const QString uf = estados().value(m_iEstado);
        m_cidades->getAll(porNome ? CidadeController::porEstadoENome(uf, inicioNome)
                                  : CidadeController::porEstado(uf));
        m_iCidade = -1; // nothing picked until a city is tapped
        emit alterado();
    });
}

// For m_codEmp 1 and 2 each opening puts the state back to SC (23) or CE (5), dropping an earlier
// pick; other values keep the state picked last.
void CadastroClientes::calloutCidade_openHandler() {
    if (m_codEmp == 1)
        m_iEstado = 23;
    else if (m_codEmp == 2)
        m_iEstado = 5;
    carregaCidades();
}

// Not barred by bloqueado(), since choosing a state changes the cities on offer and not m_cliente.
void CadastroClientes::spinnerEstado_clickHandler(int indice) {
    if (indice < 0 || indice >= estados().size())
        return;
    m_iEstado = indice;
    carregaCidades();
}

// Searches within the state selected at the moment; changing the state afterwards loads its cities
// without the name filter.
void CadastroClientes::btBuscarCidade_clickHandler() {
    carregaCidades(m_buscaCidade, true);
}

void CadastroClientes::spinnerCidade_clickHandler(int indice) {
    const auto& c = m_cidades->dataProvider();
    if (bloqueado() || !c || indice < 0 || indice >= c->size())
        return;
    m_cidadeVO = c->at(indice);
    m_iCidade = indice;
    m_cliente.CODCID = m_cidadeVO.CODCID;
    // The record keeps the code while the screen gets a joined text: NOMCID "Joinville" and ESTCID
    // "SC" show as "Joinville - SC".
    m_cidade = m_cidadeVO.NOMCID + QStringLiteral(" - ") + m_cidadeVO.ESTCID;
    emit alterado();
}
