#pragma once
// The one error type of the local database: the engine's message and the statement that failed.
// Thrown by every controller operation; caught only where the system says it is handled,
// otherwise shown by the top-level handler (platform/Erros.h).
#include <QString>
#include <stdexcept>

class DbError : public std::runtime_error {
public:
    DbError(const QString& mensagem, const QString& comando)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem), m_comando(comando) {}
    const QString& mensagem() const { return m_mensagem; }
    const QString& comando() const { return m_comando; }

private:
    QString m_mensagem;
    QString m_comando;
};
