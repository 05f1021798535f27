// Screenshots for reviewers (not a test): the report menu, each report screen with a report and
// the goals dashboard, on a throw-away database with the report sample rows (10/04/2014), and
// the PDF save dialog with the alert after it, on a throw-away home folder.
// capturas_relatorios <pasta>
#include "AmbienteTeste.h"
#include "DiscoTeste.h"
#include "GravaTela.h"
#include "RelogioTeste.h"
#include "TrilhoVenda.h"
#include "controllers/ClienteController.h"
#include "controllers/UsuarioController.h"
#include "platform/Aplicacao.h"
#include "views/Rel_Estoque.h"
#include "views/Rel_ImpPedido.h"
#include "views/Rel_Media.h"
#include "views/Rel_Pendencias.h"
#include "views/Rel_ResumoVendas.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtWebView/QtWebView>
#include <functional>
#include <unistd.h>

namespace {
// One picture: the file name inside the output folder and the steps that bring the app to the
// state to show. captura() has already opened Relatorios on top of MenuPrincipal when monta runs,
// so the empty lambda of relatorios.png shows the report menu itself.
struct Cena {
    QString arquivo;
    std::function<void(TrilhoVenda&)> monta;
};

// Each scene gets its own AmbienteTeste and TrilhoVenda. amb is declared first so that it is
// destroyed last, after the app that works on it. Returns whether the picture was written.
bool captura(const QString& pasta, const Cena& c) {
    AmbienteTeste amb;
    TrilhoVenda tv;
    amb.carregaFixture(QStringLiteral("usuario_padrao.sql"));
    amb.carregaFixture(QStringLiteral("relatorios.sql"));
    // Comes after the fixtures because the user it reads is inserted by usuario_padrao.sql.
    tv.usuarioController()->getUsuario(UsuarioController::somenteReais());
    tv.inicia();
    QTest::qWait(300);
    // Whatever start-up opened is closed first, then the navigator starts again at the main menu,
    // so it would not cover the report.
    tv.popups().fechaTodos();
    tv.navegador().inicia(QStringLiteral("MenuPrincipal"));
    tv.navegador().push(QStringLiteral("Relatorios"));
    c.monta(tv);
    // The web view loads and paints on its own time.
    QTest::qWait(2500);
    const bool ok = GravaTela::grava(tv, pasta + QLatin1Char('/') + c.arquivo);
    // The picture is already taken; this closes dialogs a scene left open, such as the one of
    // salvar-pdf.png, while tv still exists.
    tv.popups().fechaTodos();
    return ok;
}

// Pushes a screen by name and lets events run for 200 ms before fetching it. nome must name the
// screen of class T, as callers use the pointer at once.
template <class T> T* abre(TrilhoVenda& tv, const char* nome) {
    tv.navegador().push(QString::fromLatin1(nome));
    QTest::qWait(200);
    return tv.navegador().atual<T>();
}

// The click handler wants a position in the customer list, not a code, so the code is looked up
// first: for codCli 5 the index i of the row with CODCLI 5 is passed. A null list or an unknown
// code chooses nothing.
void escolheCliente(TrilhoVenda& tv, TelaRelatorioCliente* t, int codCli) {
    t->calloutbuttonCliente_openHandler();
    const auto& d = tv.clienteController()->dataProvider();
    for (int i = 0; d && i < d->size(); ++i)
        if (d->at(i).CODCLI == codCli)
            t->spinnerCliente_clickHandler(i);
}
// Taps (by its signal) the first visible item that `casa` accepts.
bool tocaPrimeiro(QQuickItem* item, const std::function<bool(QQuickItem*)>& casa) {
    // A hidden item ends the search of its whole branch, so buttons on covered or closed panels
    // cannot match.
    if (!item->isVisible())
        return false;
    if (casa(item)) {
        // Emitting the signal by name works for any QML control without its C++ type. The true
        // that follows says that an item matched, not what its handler did.
        QMetaObject::invokeMethod(item, "clicked");
        return true;
    }
    for (QQuickItem* filho : item->childItems())
        if (tocaPrimeiro(filho, casa))
            return true;
    return false;
}
// Asks for the signal as well as the name: an item that shares the name but has no clicked() is
// passed over and its children are still searched.
bool tocaBotao(QQuickItem* item, const QString& nome) {
    return tocaPrimeiro(item, [&](QQuickItem* i) {
        return i->objectName() == nome && i->metaObject()->indexOfSignal("clicked()") >= 0;
    });
}
// Starts one level above the content item when there is one, so that its siblings are searched
// too.
QQuickItem* raiz(TrilhoVenda& tv) {
    auto* janela = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().value(0));
    return janela->contentItem()->parentItem() ? janela->contentItem()->parentItem() : janela->contentItem();
}
// The order printout with its save dialog open, in a home folder holding an earlier PDF and a folder.
Rel_ImpPedido* abreDialogoPdf(TrilhoVenda& tv) {
    // Static because the folder has to outlive this call: the dialog is still open on return, and
    // pdf-salvo.png saves into it afterwards.
    static std::unique_ptr<DiscoTeste::CasaNova> casa;
    casa.reset(); // the home folder of the scene before goes back first
    casa = std::make_unique<DiscoTeste::CasaNova>();
    // Also creates Documents, which the file written next needs.
    QDir(casa->pasta()).mkpath(QStringLiteral("Documents/Clientes"));
    QFile antigo(casa->pasta() + QStringLiteral("/Documents/pedido12.pdf"));
    if (antigo.open(QIODevice::WriteOnly))
        antigo.write("%PDF-1.3");
    antigo.close();
    auto* t = abre<Rel_ImpPedido>(tv, "Rel_ImpPedido");
    t->setCodigo(QStringLiteral("21"));
    t->btPesquisar_clickHandler();
    QTest::qWait(300);
    tocaBotao(raiz(tv), QStringLiteral("btPdf"));
    QTest::qWait(500);
    return t;
}

// Opens the first visible callout button captioned `texto`.
bool abreCallout(QQuickItem* item, const QString& texto) {
    // The larguraPainel property tells a callout button from an ordinary one with the same
    // caption; property() gives an invalid value where it does not exist.
    return tocaPrimeiro(item, [&](QQuickItem* i) {
        return i->property("larguraPainel").isValid() && i->property("text").toString() == texto;
    });
}
} // namespace

// The clock is set before any scene opens a database. A failed scene is counted and the others
// still run; the exit code is 0 only when each picture was written.
int main(int argc, char** argv) {
    GravaTela::preparaProcesso();
    Aplicacao app(argc, argv);
    const QString pasta = GravaTela::pasta(argc, argv);
    RelogioTeste::defineLocal(QStringLiteral("2014-04-10T10:00:00"));

    const QList<Cena> cenas{
        {"relatorios.png", [](TrilhoVenda&) {}},
        {"rel-imp-pedido.png",
         [](TrilhoVenda& tv) {
             auto* t = abre<Rel_ImpPedido>(tv, "Rel_ImpPedido");
             t->setCodigo(QStringLiteral("12"));
             t->btPesquisar_clickHandler();
         }},
        {"rel-resumo-vendas.png",
         [](TrilhoVenda& tv) {
             auto* t = abre<Rel_ResumoVendas>(tv, "Rel_ResumoVendas");
             t->setPeriodo(QStringLiteral("01/2014"));
             t->btPesquisar_clickHandler();
         }},
        {"rel-pendencias.png",
         [](TrilhoVenda& tv) {
             auto* t = abre<Rel_Pendencias>(tv, "Rel_Pendencias");
             t->setDatIni(QStringLiteral("01/03/2014"));
             t->btPesquisar_clickHandler();
         }},
        {"rel-estoque.png",
         [](TrilhoVenda& tv) {
             auto* t = abre<Rel_Estoque>(tv, "Rel_Estoque");
             escolheCliente(tv, t, 5);
             t->btPesquisar_clickHandler();
         }},
        {"rel-estoque-seletor.png",
         [](TrilhoVenda& tv) {
             abre<Rel_Estoque>(tv, "Rel_Estoque");
             auto* janela = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().value(0));
             abreCallout(janela->contentItem(), QStringLiteral("Escolher"));
         }},
        {"rel-media.png",
         [](TrilhoVenda& tv) {
             auto* t = abre<Rel_Media>(tv, "Rel_Media");
             escolheCliente(tv, t, 5);
             t->spinnerMedia_clickHandler(1);
             t->btPesquisar_clickHandler();
         }},
        {"rel-metas.png", [](TrilhoVenda& tv) { tv.navegador().push(QStringLiteral("Rel_Metas")); }},
        {"salvar-pdf.png", [](TrilhoVenda& tv) { abreDialogoPdf(tv); }},
        {"pdf-salvo.png",
         [](TrilhoVenda& tv) {
             abreDialogoPdf(tv);
             // The save is only started here; the wait in captura() gives the alert time to
             // appear.
             tocaBotao(raiz(tv), QStringLiteral("salvarDialogo"));
         }},
    };
    int falhas = 0;
    for (const Cena& c : cenas)
        if (!captura(pasta, c))
            ++falhas;
    return falhas == 0 ? 0 : 1;
}
