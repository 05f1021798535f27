/*
 * Loads user rows into a shared list, replaces the stored password and scrambles text by swapping
 * characters between four alphabets. A password change writes to the table, then reloads through
 * getUsuario and setDataProvider, so observers are told of the new row. The scrambler fetches its
 * alphabets on each call and keeps no state between calls.
 */
#include "controllers/UsuarioController.h"

#include "platform/Configuracao.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcUsuario, "forcadevenda.usuario")

void UsuarioController::OnPostConstruct() {
    m_item = Usuario();
    emit itemChanged();
}

// Pass null, not an empty list, for no rows: usuarioAtual() calls first() whenever the optional
// holds a value.
void UsuarioController::setDataProvider(std::optional<QList<Usuario>> l) {
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}

void UsuarioController::getUsuario(const Filtro& condicao) {
    setDataProvider(consulta<Usuario>(QStringLiteral("SELECT * FROM F599USU WHERE ") + condicao.texto() +
                                          QStringLiteral(" ORDER BY CODUSU"),
                                      condicao.valores));
}

void UsuarioController::atualizaSenha(const QString& senhaCriptografada, const QString& nomUsu) {
    // Every real row, not only the named one: the device has one salesperson.
    executa(QStringLiteral("UPDATE F599USU SET SENUSU = :SENUSU, EXPSEN = 'N' WHERE CODUSU <> 99999"),
            QVariantMap{{QStringLiteral("SENUSU"), senhaCriptografada}});
    // Must follow the update, because the condition matches the new password as well as the name.
    getUsuario(porNomeESenha(nomUsu, senhaCriptografada));
}

namespace {
constexpr int kAlfabetos = 4;
constexpr int kTamanho = 39;

bool bemFormados(const QStringList& a) {
    if (a.size() != kAlfabetos)
        return false;
    // One set spans all four alphabets: a character found twice would have two places, and the
    // swap could not be undone.
    QSet<QChar> vistos;
    for (const QString& s : a) {
        if (s.size() != kTamanho)
            return false;
        for (QChar c : s)
            if (vistos.contains(c))
                return false;
            else
                vistos.insert(c);
    }
    return true;
}

QStringList le(QVariant (*fonte)(const char*)) {
    return {fonte(Configuracao::Alfabeto1).toString(), fonte(Configuracao::Alfabeto2).toString(),
            fonte(Configuracao::Alfabeto3).toString(), fonte(Configuracao::Alfabeto4).toString()};
}
} // namespace

QStringList UsuarioController::alfabetos() {
    const QStringList configurados = le(&Configuracao::valor);
    if (bemFormados(configurados))
        return configurados;
    // A broken setting would make every stored password unreadable; the built-in set still works.
    qCWarning(lcUsuario) << "alfabetos da senha mal formados na configuração; usando os padrões";
    return le(&Configuracao::padrao);
}

QString UsuarioController::criptografar(const QString& texto) {
    const QStringList a = alfabetos();
    QHash<QChar, std::pair<int, int>> onde; // unit -> (alphabet, position)
    for (int n = 0; n < kAlfabetos; ++n)
        for (int k = 0; k < kTamanho; ++k)
            onde.insert(a.at(n).at(k), {n, k});
    // Even positions pair alphabets 0-1 and 2-3; odd positions pair 0-2 and 1-3.
    static constexpr int par[kAlfabetos] = {1, 0, 3, 2};
    // Each table is its own inverse, as impar[0] = 2 and impar[2] = 0 show; the second pass relies
    // on it.
    static constexpr int impar[kAlfabetos] = {2, 3, 0, 1};
    QString r;
    r.reserve(texto.size());
    for (qsizetype p = 0; p < texto.size(); ++p) {
        const auto it = onde.constFind(texto.at(p));
        if (it == onde.constEnd())
            continue; // outside every alphabet: dropped, the next unit keeps its own position
        // At position 0, a character in alphabet 0, place 5 becomes the one in alphabet 1, place
        // 5, and a second pass brings it back since par[1] is 0. At position 1 it goes to alphabet
        // 2 instead.
        const auto [n, k] = *it;
        r.append(a.at(p % 2 == 0 ? par[n] : impar[n]).at(k));
    }
    return r;
}
