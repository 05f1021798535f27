// libFuzzer target of the AMF decoder: any bytes must give a reply or a fault, never a crash,
// an endless loop or a runaway allocation. Built and run by scripts/fuzz-amf.
#include "platform/remoting/Amf.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    const Amf::Resposta r = Amf::interpretaResposta(bytes, 1);
    if (!r.sucesso && r.falha.codigo.isEmpty())
        __builtin_trap(); // every fault carries a code
    // The packet form too, and what decodes must encode again.
    FalhaRemota f;
    if (const auto p = Amf::decodifica(bytes, &f))
        (void)Amf::codifica(*p);
    else if (f.detalhe.isEmpty())
        __builtin_trap();
    return 0;
}
