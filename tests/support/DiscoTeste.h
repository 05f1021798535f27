#pragma once
// Where a test's files land, and the ways a write fails on a device, made real: a fresh home
// folder (a new account: no documents folder), a file-size limit on this process (a write cut
// short) and a folder on a tiny file system filled to its last byte (a full card).
#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace DiscoTeste {

// While alive, HOME is an empty folder of its own and the XDG folder settings are unset.
class CasaNova {
public:
    CasaNova();
    ~CasaNova();
    CasaNova(const CasaNova&) = delete;
    CasaNova& operator=(const CasaNova&) = delete;
    QString pasta() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home, m_config;
    bool m_tinhaConfig;
};

// While alive, this process writes no file beyond `bytes`: a longer write fails (SIGXFSZ ignored).
class LimiteTamanho {
public:
    explicit LimiteTamanho(rlim_t bytes);
    ~LimiteTamanho();
    LimiteTamanho(const LimiteTamanho&) = delete;
    LimiteTamanho& operator=(const LimiteTamanho&) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_antes{};
    void (*m_sinal)(int) = nullptr;
    bool m_ok = false;
};

// A tmpfs of 64 KiB mounted on `pasta` (made when missing), unmounted when this goes. Mounting
// needs root (and a system that lets root mount); motivo() says why it was not mounted.
class CartaoCheio {
public:
    explicit CartaoCheio(const QString& pasta);
    ~CartaoCheio();
    CartaoCheio(const CartaoCheio&) = delete;
    CartaoCheio& operator=(const CartaoCheio&) = delete;
    bool montado() const { return m_montado; }
    QString motivo() const { return m_motivo; }
    // Fills what is left with one file; true when the file system is then full.
    bool enche();

private:
    QString m_pasta;
    bool m_montado = false;
    QString m_motivo;
};

} // namespace DiscoTeste
