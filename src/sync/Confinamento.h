#pragma once
// The cage around the statements that the company server sends. They come as SQL over plain
// HTTP, possibly from a fallback host on a local network, and are executed here: downloaded code.
// While a Confinamento lives, the connection's authorizer lets a server text only insert, update
// and delete rows of the tables it was given, and read; ATTACH, DETACH, PRAGMA, schema changes,
// transaction and savepoint statements and triggers are refused at prepare time. A server text
// that runs away (an endless recursive query, a slow one) is interrupted by a work budget and a
// wall-clock limit, and no value it builds may pass kTamanhoMaximo. The import engine's own statements
// (clearing, begin, commit) run outside the server mode and are not restricted.
// With guardaTransacao it also watches the transaction that an import step holds open: a commit
// by anyone but the engine is turned into a rollback, so that half a step is never kept.
// Never install two on one connection at a time; never keep one after its step.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>

struct sqlite3;

class Confinamento {
public:
    Confinamento(sqlite3* conexao, const QStringList& tabelas, bool guardaTransacao);
    ~Confinamento();
    Confinamento(const Confinamento&) = delete;
    Confinamento& operator=(const Confinamento&) = delete;

    // Marks the span in which a server text is prepared and run.
    class TextoServidor {
    public:
        explicit TextoServidor(Confinamento& c);
        ~TextoServidor();

    private:
        Confinamento& m_c;
    };

    // Marks the span in which the engine itself commits or rolls back.
    class FimProprio {
    public:
        explicit FimProprio(Confinamento& c);
        ~FimProprio();

    private:
        Confinamento& m_c;
    };

    // Whether the text is of a kind a server text may be (a query, an insert, an update or a
    // delete, with or without a leading WITH); otherwise notes its first word as refused. Some
    // statements reach the authorizer with no action at all (REINDEX of a table with no index).
    bool tipoPermitido(const QString& texto);

    // What the authorizer refused last ("ATTACH", "INSERT em F510CID"), empty when nothing.
    const QString& recusa() const { return m_recusa; }
    void limpaRecusa() { m_recusa.clear(); }
    // True when someone other than the engine tried to commit or rolled back the transaction.
    bool transacaoInterrompida() const { return m_interrompida; }
    void limpaInterrupcao() { m_interrompida = false; }
    // Why the last server text was stopped: its work budget, its time limit, or neither.
    enum class Excesso { Nenhum, Trabalho, Tempo };
    Excesso excedeu() const { return m_excedeu; }

    // Work budget of one server text, in virtual machine steps.
    static constexpr qint64 kLimitePassos = 50'000'000;
    // Time limit of one server text. A real text (one insert) takes microseconds; the limit is
    // also about what a slice of the sliced run may overrun its target by. Past it, the text is
    // stopped as soon as it has had the processor for kFolgaProcessadorMs more, so that a text
    // that was only kept waiting by a busy machine is not taken for a runaway; kLimiteParedeMs
    // bounds it whatever happens.
    static constexpr int kLimiteTempoMs = 50;
    static constexpr int kFolgaProcessadorMs = 10;
    static constexpr int kLimiteParedeMs = 2000;
    // Steps between two looks at the clock: a plain insert takes about 35, so it is looked at
    // once; no step of a value within kTamanhoMaximo takes more than a few milliseconds.
    static constexpr int kPassosEntreLeituras = 20;
    // Largest text, blob or row while caged; the company's values are short texts and numbers.
    static constexpr int kTamanhoMaximo = 1 << 20;

private:
    static int autoriza(void* dados, int acao, const char* a, const char* b, const char* banco,
                        const char* gatilho);
    static int progresso(void* dados);
    static int aoConfirmar(void* dados);
    static void aoDesfazer(void* dados);
    bool tabelaPermitida(const char* tabela, const char* banco) const;
    void recusaAcao(int acao, const char* a, const char* b);

    sqlite3* m_conexao;
    QList<QByteArray> m_tabelas;
    bool m_guarda;
    bool m_servidor = false;
    bool m_fimProprio = false;
    bool m_interrompida = false;
    Excesso m_excedeu = Excesso::Nenhum;
    qint64 m_passos = 0;
    std::chrono::steady_clock::time_point m_inicio;
    std::chrono::nanoseconds m_processadorNoLimite{-1}; // thread time when kLimiteTempoMs passed
    int m_tamanhoAnterior = -1;
    QString m_recusa;
};
