#pragma once
// The one error type of the local database: the engine's message, the statement that failed and
// the engine's result code (0 for a failure the application itself reports).
// Thrown by every controller operation; caught only where the system says it is handled,
// otherwise shown by the top-level handler (platform/Erros.h).
#include <QString>
#include <stdexcept>

class DbError : public std::runtime_error {
public:
    DbError(const QString& mensagem, const QString& comando, int codigo = 0)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem), m_comando(comando), m_codigo(codigo) {}
    const QString& mensagem() const { return m_mensagem; }
    const QString& comando() const { return m_comando; }
    int codigo() const { return m_codigo; }

private:
    QString m_mensagem;
    QString m_comando;
    int m_codigo;
};
