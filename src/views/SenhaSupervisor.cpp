/*
 * Collects an order number, a salesperson and a date, checks them, and asks PedidoController for
 * the matching code. The salesperson can be typed or picked from a searchable list, and both ways
 * end in the same text field. btSenha_clickHandler() checks in two stages, first for blanks and
 * then for form, and marks the refused fields through m_cores.
 */
#include "views/SenhaSupervisor.h"

#include "controllers/PedidoController.h"
#include "controllers/UsuarioController.h"
#include "models/Pedido.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "views/componentes/Cores.h"

#include <QRegularExpression>

namespace {
// These keys index m_cores and must equal the field names used in btSenha_clickHandler(), or a
// marked field would not be reset.
const QStringList kCampos{QStringLiteral("codPdf"), QStringLiteral("codVen"), QStringLiteral("datPdf")};

// The leading digits of a text as a number; -1 when it does not begin with a digit.
double digitosIniciais(const QString& texto) {
    static const QRegularExpression inicio(QStringLiteral("^\\d+"));
    const QRegularExpressionMatch m = inicio.match(texto);
    return m.hasMatch() ? m.captured(0).toDouble() : -1;
}
} // namespace

SenhaSupervisor::SenhaSupervisor(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ctrl(controller<PedidoController>()) {
    for (const QString& c : kCampos)
        m_cores.insert(c, Cores::normal());
    connect(m_ctrl, &PedidoController::dataProviderVendedorChanged, this,
            &SenhaSupervisor::vendedoresChanged);
}

QVariantList SenhaSupervisor::vendedores() const {
    return m_ctrl->dataProviderVendedorQml();
}

// Starts the date field with the controller's date in day/month/year form; the user can still
// change it.
void SenhaSupervisor::inicializa() {
    protegido([&] {
        m_datPdf = Pedido::paraDiaMesAno(controller<UsuarioController>()->getData());
        emit alterado();
    });
}

void SenhaSupervisor::calloutbuttonVendedor_openHandler() {
    btListar_clickHandler();
}

// An empty search box sets no condition; with both empty, the query gets a default Filtro. CODVEN
// is cast to text so that the typed digits can be compared with its beginning.
void SenhaSupervisor::btListar_clickHandler() {
    Filtro f;
    if (!m_searchCOD.isEmpty())
        f.e(Filtro::comecaCom(QStringLiteral("CAST(CODVEN AS TEXT)"), m_searchCOD));
    if (!m_searchNOM.isEmpty())
        f.e(Filtro::contem(QStringLiteral("NOMVEN"), m_searchNOM));
    protegido([&] { m_ctrl->getTodosVendedores(f); });
}

void SenhaSupervisor::spinnerVendedor_clickHandler(int indice) {
    const auto& l = m_ctrl->dataProviderVendedor();
    if (!l || indice < 0 || indice >= l->size())
        return;
    // TEXTO goes into the same field the user can type in. Only its leading digits are used later,
    // so any words after the code do no harm.
    m_genericoVo = l->at(indice);
    m_codVen = m_genericoVo.TEXTO;
    emit alterado();
}

// Changes only the form and does not check the calendar: "31/2/2024" becomes "31/02/2024" and is
// left for dataValida() to judge. A two-digit year, as in "5/3/24", does not match and comes back
// unchanged.
QString SenhaSupervisor::normalizaData(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return texto;
    return m.captured(1).rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') +
           m.captured(2).rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') + m.captured(3);
}

void SenhaSupervisor::btSenha_clickHandler() {
    // Clears the marks of the previous attempt, so that only the fields refused this time stand
    // out.
    for (const QString& c : kCampos)
        m_cores.insert(c, Cores::normal());
    QString msg;
    // Collects instead of stopping, so one alert lists all the blank fields. Text made only of
    // spaces counts as blank.
    const auto falta = [&](const QString& texto, const QString& campo, const QString& linha) {
        if (!BaseController::trim(texto).isEmpty())
            return;
        msg += linha;
        m_cores.insert(campo, Cores::erro());
    };
    falta(m_codPdf, QStringLiteral("codPdf"), QStringLiteral("Informe o CÓDIGO do pedido.\n"));
    falta(m_codVen, QStringLiteral("codVen"), QStringLiteral("Informe o VENDEDOR.\n"));
    falta(m_datPdf, QStringLiteral("datPdf"), QStringLiteral("Informe a DATA do pedido.\n"));
    if (!msg.isEmpty()) {
        emit alterado();
        return MyAlert::show(msg, QStringLiteral("Erro"), this, false);
    }
    const QString pedido = BaseController::trim(m_codPdf);
    // May be -1, or 12 for "12a". Neither gets further, because the digits-only check below
    // refuses such text before the number is used.
    const double numero = digitosIniciais(pedido);
    const double vendedor = digitosIniciais(BaseController::trim(m_codVen));
    const QString data = normalizaData(BaseController::trim(m_datPdf));
    // From here only the first failure is reported, in the order number, salesperson, date.
    QString recusa;
    static const QRegularExpression soDigitos(QStringLiteral("^\\d+$"));
    // Leading zeros are still the same order ("007" is order 7).
    if (!soDigitos.match(pedido).hasMatch()) {
        recusa = QStringLiteral("Código inválido em \"Pedido\".\nInforme o número do pedido só com dígitos.");
        m_cores.insert(QStringLiteral("codPdf"), Cores::erro());
    } else if (vendedor < 0) {
        recusa = QStringLiteral("Código inválido em \"Vendedor\".\nEscolha o vendedor na lista.");
        m_cores.insert(QStringLiteral("codVen"), Cores::erro());
    } else if (!Formato::dataValida(data)) {
        recusa = Formato::mensagemDataInvalida(QStringLiteral("Data do pedido"));
        m_cores.insert(QStringLiteral("datPdf"), Cores::erro());
    }
    if (!recusa.isEmpty()) {
        emit alterado();
        return MyAlert::show(recusa, QStringLiteral("Erro"), this, false);
    }
    // The padded date is written back, so the field shows exactly the text the code was derived
    // from.
    m_datPdf = data;
    m_senPdf = PedidoController::validaSenha(data, numero, vendedor);
    emit alterado();
}

void SenhaSupervisor::btVoltar_clickHandler() {
    navegador().pop();
}
