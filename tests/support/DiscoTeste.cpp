/*
 * Gives tests a fresh home, a file-size limit or a full disk for as long as an object lives.
 * Environment, limit and mounts belong to the whole process or system, so other code running in
 * the meantime sees them too.
 */
#include "DiscoTeste.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace DiscoTeste {

CasaNova::CasaNova()
    : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")), m_tinhaConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qunsetenv("XDG_CONFIG_HOME");
}

CasaNova::~CasaNova() {
    qputenv("HOME", m_home);
    if (m_tinhaConfig)
        qputenv("XDG_CONFIG_HOME", m_config);
}

LimiteTamanho::LimiteTamanho(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &m_antes) != 0)
        return;
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG, which the
    // code under test can report.
    m_sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = m_antes;
    // Only the soft limit drops. The hard one stays, so the destructor can raise the limit again
    // without privileges.
    limite.rlim_cur = bytes;
    m_ok = setrlimit(RLIMIT_FSIZE, &limite) == 0;
}

LimiteTamanho::~LimiteTamanho() {
    if (m_ok)
        setrlimit(RLIMIT_FSIZE, &m_antes);
    if (m_sinal)
        std::signal(SIGXFSZ, m_sinal);
}

CartaoCheio::CartaoCheio(const QString& pasta) : m_pasta(pasta) {
    if (geteuid() != 0) {
        m_motivo = QStringLiteral("montar um sistema de arquivos pede root");
        return;
    }
    QDir().mkpath(pasta);
    if (mount("tmpfs", QFile::encodeName(pasta).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
        m_motivo = QStringLiteral("mount: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_montado = true;
}

CartaoCheio::~CartaoCheio() {
    // MNT_DETACH works even while a file in the folder is open, where a plain unmount would fail
    // as busy.
    if (m_montado)
        umount2(QFile::encodeName(m_pasta).constData(), MNT_DETACH);
}

bool CartaoCheio::enche() {
    if (!m_montado)
        return false;
    const int fd = ::open(QFile::encodeName(m_pasta + QStringLiteral("/.enchimento")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const QByteArray bloco(4096, 'x');
    int erro = 0;
    // A partial write is the card's last room; the next write reports why it is full.
    for (;;) {
        const ssize_t n = ::write(fd, bloco.constData(), size_t(bloco.size()));
        if (n < 0) {
            erro = errno;
            break;
        }
    }
    ::close(fd);
    // Only ENOSPC means full; a loop ended by another error gives false.
    return erro == ENOSPC;
}

} // namespace DiscoTeste
