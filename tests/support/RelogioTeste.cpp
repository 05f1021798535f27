/*
 * Copies SQLite's default VFS, replaces its clock functions and registers the copy as the new
 * default. One atomic instant, shared by all connections, decides whether a query gets the set
 * time or the real one.
 */
#include "RelogioTeste.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <sqlite3.h>

namespace {
sqlite3_vfs s_vfs;
sqlite3_vfs* s_real = nullptr;
std::atomic<sqlite3_int64> s_msJuliano{0}; // 0: real clock

// Julian day of the Unix epoch, in milliseconds.
constexpr sqlite3_int64 kEpocaJuliana = 210866760000000LL;

int horaInt64(sqlite3_vfs*, sqlite3_int64* t) {
    const sqlite3_int64 v = s_msJuliano.load();
    if (v != 0) {
        *t = v;
        return SQLITE_OK;
    }
    return s_real->xCurrentTimeInt64(s_real, t);
}

// The same instant in days: 210866760000000 / 86400000 gives 2440587.5, the Julian day of
// 1970-01-01 00:00 UTC.
int hora(sqlite3_vfs* vfs, double* t) {
    sqlite3_int64 i = 0;
    const int rc = horaInt64(vfs, &i);
    *t = double(i) / 86400000.0;
    return rc;
}
} // namespace

void RelogioTeste::instala() {
    // A second pass would find s_vfs itself as the default, and horaInt64 would then call itself
    // without end.
    if (s_real)
        return;
    s_real = sqlite3_vfs_find(nullptr);
    s_vfs = *s_real;
    s_vfs.zName = "relogio-teste";
    s_vfs.xCurrentTime = hora;
    if (s_vfs.iVersion >= 2)
        s_vfs.xCurrentTimeInt64 = horaInt64;
    sqlite3_vfs_register(&s_vfs, 1);
}

void RelogioTeste::define(const QDateTime& instante) {
    instala();
    s_msJuliano.store(instante.toMSecsSinceEpoch() + kEpocaJuliana);
}

void RelogioTeste::defineLocal(const QString& iso) { define(QDateTime::fromString(iso, Qt::ISODate)); }

void RelogioTeste::libera() { s_msJuliano.store(0); }

void RelogioTeste::defineFuso(const char* tz) {
    qputenv("TZ", tz);
    tzset();
}
