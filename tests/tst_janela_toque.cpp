// Taps at the application's window land where the person aims, once with the mouse and once
// with a finger: a picker closes at the tap that chooses (or its close button), a tap outside it
// acts on nothing below, no entry looks chosen before one is; a late second tap does not reach a
// pop-up that the first one opened; an alert gives the focus back to the field it names; a
// reload of the products takes the tapped product's details away; the small controls are
// finger-sized.
#include "Pessoa.h"
#include "tst_janela_comum.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtWebView/QtWebView>
#include <memory>

namespace {
const QString kFotos = QStringLiteral("falhas-janela-toque");
}

class TstJanelaToque : public QObject {
    Q_OBJECT
private:
    BancadaTelas b;
    std::unique_ptr<Pessoa> p;

    QQuickWindow* jan() const { return qobject_cast<QQuickWindow*>(b.tv->engine()->rootObjects().value(0)); }

    // The application's window over the given rows, showing `tela` (the login when empty).
    bool abre(const QStringList& fixtures, const QString& tela, bool toque, const QString& sql = {}) {
        if (!b.montaJanela(fixtures, sql))
            return false;
        if (!tela.isEmpty())
            b.tv->navegador().push(tela);
        p = std::make_unique<Pessoa>(jan(), toque ? Pessoa::Ponteiro::Toque : Pessoa::Ponteiro::Mouse);
        return QQuickTest::qWaitForPolish(jan());
    }
    // The list that shows this entry.
    static QQuickItem* listaDe(QQuickItem* entrada) {
        for (QQuickItem* i = entrada; i; i = i->parentItem())
            if (i->inherits("QQuickListView"))
                return i;
        return nullptr;
    }
    static void entradas() {
        QTest::addColumn<bool>("toque");
        QTest::newRow("mouse") << false;
        QTest::newRow("toque") << true;
    }

private slots:
    void cleanup() {
        p.reset();
        b.desmonta();
    }

    // Each picker: nothing looks chosen when it opens; a tap (or a double tap) on an entry fills
    // the field and closes it.
    void escolha_toqueEscolheEFecha_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<bool>("duplo");
        QTest::addColumn<bool>("toque");
        const struct {
            const char* nome;
            const char* tela;
            const char* campo;
            const char* entrada;
            const char* mostrado;
        } casos[] = {
            {"situação do cliente", "CadastroClientes", "Situação", "INATIVO", "INATIVO"},
            {"cliente do pedido", "CadastroPedidos", "Cliente", "5 - Bar do Zé", "5 - Bar do Zé"},
            {"condição do pedido", "CadastroPedidos", "Condição de pagamento", "Mínimo 500", "Mínimo 500"},
        };
        for (const auto& c : casos)
            for (const bool duplo : {false, true})
                for (const bool toque : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QString::fromUtf8(c.nome), duplo ? "toque duplo" : "toque",
                                                      toque ? "dedo" : "mouse")))
                        << c.tela << QString::fromUtf8(c.campo) << QString::fromUtf8(c.entrada)
                        << QString::fromUtf8(c.mostrado) << duplo << toque;
    }
    void escolha_toqueEscolheEFecha() {
        QFETCH(QString, tela);
        QFETCH(QString, campo);
        QFETCH(QString, entrada);
        QFETCH(QString, mostrado);
        QFETCH(bool, duplo);
        QFETCH(bool, toque);
        QVERIFY(abre({"telas_pedidos.sql"}, tela, toque));
        QVERIFY(p->traz(campo));
        QVERIFY(p->toca(p->junto(campo, QStringLiteral("Escolher"))));
        QQuickItem* linha = p->esperaInicio(entrada);
        VE_NA_TELA(p, kFotos, linha);
        VE_NA_TELA(p, kFotos, p->acha(QStringLiteral("Fechar")));
        QQuickItem* lista = listaDe(linha);
        QVERIFY(lista);
        QCOMPARE(lista->property("currentIndex").toInt(), -1); // nothing looks chosen yet
        QVERIFY(!lista->property("highlightItem").value<QQuickItem*>() ||
                !lista->property("highlightItem").value<QQuickItem*>()->isVisible());
        if (duplo)
            p->tocaDuplo(linha);
        else
            p->toca(linha);
        VE_NA_TELA(p, kFotos, p->some(QStringLiteral("Fechar")));
        VE_NA_TELA(p, kFotos, p->esperaVer(mostrado));
        QCOMPARE(b.popups().quantidade(), 0); // the second tap of a double tap acted on nothing
    }

    // The close button closes without choosing; a tap outside closes and acts on nothing below.
    void escolha_fecharEToqueFora_data() { entradas(); }
    void escolha_fecharEToqueFora() {
        QFETCH(bool, toque);
        QVERIFY(abre({}, QStringLiteral("CadastroClientes"), toque));
        QQuickItem* escolher = p->junto(QStringLiteral("Situação"), QStringLiteral("Escolher"));
        QVERIFY(p->toca(escolher));
        VE_NA_TELA(p, kFotos, p->espera(QStringLiteral("BLOQUEADO")));
        QVERIFY(p->toca(QStringLiteral("Fechar")));
        VE_NA_TELA(p, kFotos, p->some(QStringLiteral("BLOQUEADO")));
        VE_NA_TELA(p, kFotos, p->ve(QStringLiteral("ATIVO"))); // the field as it was

        // A tap on "Salvar" in the bar, outside the open picker, only closes it: no save is tried.
        // The person aims where the button showed before the picker opened.
        QQuickItem* salvar = p->acha(QStringLiteral("Salvar"));
        QVERIFY(salvar);
        const QPointF ondeSalvar = salvar->mapToScene(QPointF(salvar->width() / 2, salvar->height() / 2));
        QVERIFY(p->toca(escolher));
        VE_NA_TELA(p, kFotos, p->espera(QStringLiteral("BLOQUEADO")));
        p->tocaEm(ondeSalvar);
        VE_NA_TELA(p, kFotos, p->some(QStringLiteral("BLOQUEADO")));
        Pessoa::aguarda(200);
        VE_NA_TELA(p, kFotos, b.popups().quantidade() == 0);
        VE_NA_TELA(p, kFotos, p->acha(QStringLiteral("Salvar")));
    }

    // A reload of the products takes the tapped product's details with it.
    void produtos_recargaLimpaODetalhe_data() { entradas(); }
    void produtos_recargaLimpaODetalhe() {
        QFETCH(bool, toque);
        QVERIFY(abre({"telas_produtos.sql"}, QStringLiteral("Produtos"), toque));
        const QStringList antes = p->textos();
        QVERIFY(p->toca(p->espera(QStringLiteral("PRODUTO 002"))));
        VE_NA_TELA(p, kFotos, p->esperaVer(QStringLiteral("LIMPEZA"))); // its family, among its details
        QStringList detalhes;
        for (const QString& t : p->textos())
            if (!antes.contains(t))
                detalhes << t;
        QVERIFY(detalhes.size() >= 4); // captions and values: family, stock, price, ...
        QVERIFY(p->toca(QStringLiteral("Filtro")));
        QVERIFY(p->toca(QStringLiteral("Filtrar")));
        VE_NA_TELA(p, kFotos, p->some(QStringLiteral("Filtrar")));
        Pessoa::aguarda(200);
        const QStringList agora = p->textos();
        for (const QString& t : detalhes)
            VE_NA_TELA(p, kFotos, !agora.contains(t));
    }

    // A second quick tap on "Entrar" does not reach the synchronisation pop-up that the first
    // one opened; once it has settled, its buttons work.
    void login_segundoToqueNaoAlcancaOPopup_data() { entradas(); }
    void login_segundoToqueNaoAlcancaOPopup() {
        QFETCH(bool, toque);
        QVERIFY(abre({}, {}, toque, QStringLiteral("DELETE FROM F599USU WHERE CODUSU <> 99999")));
        QQuickItem* entrar = p->espera(QStringLiteral("Entrar"));
        QQuickItem* cancelaLogin = p->acha(QStringLiteral("Cancelar"));
        QVERIFY(entrar && cancelaLogin);
        const QPointF ponto = entrar->mapToScene(QPointF(entrar->width() / 2, entrar->height() / 2));
        p->tocaEm(ponto);
        QTRY_COMPARE(b.popups().quantidade(), 1);
        // Where the second tap falls, the new pop-up has its Cancel button.
        QQuickItem* cancelar = nullptr;
        // (Its buttons take no tap yet, so the driver does not count them as reachable: look them up.)
        QQuickItem* raiz = jan()->contentItem()->parentItem() ? jan()->contentItem()->parentItem() : jan()->contentItem();
        cancelar = JanelaTeste::acha(raiz, [&](QQuickItem* i) {
            return i != cancelaLogin && i->objectName() == QLatin1String("btCancela") &&
                   i->contains(i->mapFromScene(ponto));
        });
        QVERIFY2(cancelar, "the pop-up's Cancel should lie under the login's button");
        p->tocaEm(ponto);
        Pessoa::aguarda(600);
        VE_NA_TELA(p, kFotos, b.popups().quantidade() == 1);
        VE_NA_TELA(p, kFotos, p->ve(QStringLiteral("Atualização de Dados")));
        p->tocaEm(ponto);
        QTRY_COMPARE(b.popups().quantidade(), 0);
    }

    // After an alert that names a field, typing goes into that field: on the login and in the
    // synchronisation pop-up over it.
    void alerta_devolveOFocoAoCampo_data() {
        QTest::addColumn<bool>("noPopup");
        QTest::addColumn<bool>("toque");
        for (const bool toque : {false, true}) {
            QTest::newRow(toque ? "login, dedo" : "login, mouse") << false << toque;
            QTest::newRow(toque ? "sincronização, dedo" : "sincronização, mouse") << true << toque;
        }
    }
    void alerta_devolveOFocoAoCampo() {
        QFETCH(bool, noPopup);
        QFETCH(bool, toque);
        QVERIFY(abre({}, {}, toque, noPopup ? QStringLiteral("DELETE FROM F599USU WHERE CODUSU <> 99999") : QString()));
        if (noPopup) {
            QVERIFY(p->toca(QStringLiteral("Entrar")));
            QVERIFY(p->toca(QStringLiteral("Atualização\nCompleta")));
        } else {
            QVERIFY(p->toca(QStringLiteral("Cancelar")));
            QVERIFY(p->toca(QStringLiteral("Entrar")));
        }
        VE_NA_TELA(p, kFotos, p->espera(QStringLiteral("mensagem")));
        QVERIFY(p->acha(QStringLiteral("mensagem"))->property("text").toString().contains(QStringLiteral("Informe o usuário")));
        QVERIFY(p->toca(QStringLiteral("OK")));
        VE_NA_TELA(p, kFotos, p->some(QStringLiteral("mensagem")));
        p->teclas(QStringLiteral("ana"));
        QQuickItem* nome = p->acha(QStringLiteral("nomUsu"));
        QVERIFY(nome);
        VE_NA_TELA(p, kFotos, nome->property("text").toString() == QLatin1String("ana"));
    }

    // Rows, boxes and tabs a finger can hit at a 480x800 window.
    void alvos_doTamanhoDeUmDedo_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("abrir");
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<bool>("toque");
        const struct {
            const char* nome;
            const char* tela;
            const char* abrir;
            const char* alvo;
        } casos[] = {
            {"menu de páginas", "Produtos", "⋮", "Próxima página"},
            {"caixa de marcar", "Produtos", "Filtro", "Alterados nos últimos 5 dias"},
            {"botão de opção", "CadastroClientes", "", "Pessoa física"},
            {"aba de mensagens", "Mensagens", "", "Recebidas (0)"},
            {"linha de Ordenar por", "InfoFinanc", "ordenacao", "DATA VENCIMENTO"},
            {"caixa de Ordenar por", "InfoFinanc", "", "ordenacao"},
        };
        for (const auto& c : casos)
            for (const bool toque : {false, true})
                QTest::newRow(qPrintable(QString::fromUtf8(c.nome) + (toque ? ", dedo" : ", mouse")))
                    << c.tela << QString::fromUtf8(c.abrir) << QString::fromUtf8(c.alvo) << toque;
    }
    // The control a person hits: the text's own button, row or box.
    static QQuickItem* controle(QQuickItem* i, const QString& alvo) {
        while (i->parentItem() && (i->parentItem()->property("text").toString() == alvo ||
                                   i->parentItem()->property("contentItem").value<QQuickItem*>() == i))
            i = i->parentItem();
        return i;
    }
    void alvos_doTamanhoDeUmDedo() {
        QFETCH(QString, tela);
        QFETCH(QString, abrir);
        QFETCH(QString, alvo);
        QFETCH(bool, toque);
        QVERIFY(abre({"telas_produtos.sql"}, tela, toque));
        QCOMPARE(jan()->width(), 480);
        if (!abrir.isEmpty())
            QVERIFY(p->toca(abrir));
        QQuickItem* i = p->espera(alvo);
        VE_NA_TELA(p, kFotos, i);
        i = controle(i, alvo);
        VE_NA_TELA(p, kFotos, i->height() >= 44);
        const QVariant fonte = i->property("font");
        if (fonte.isValid())
            QVERIFY2(fonte.value<QFont>().pixelSize() >= 15, qPrintable(QString::number(fonte.value<QFont>().pixelSize())));
    }
};

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstJanelaToque t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_janela_toque.moc"
