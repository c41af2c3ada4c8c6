// The picture density reader and rewriter on arbitrary bytes: never crash, never read past
// the input, and a rewrite that succeeds reads back as what was written.
#include "measurement/PictureDensity.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 22))
        return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    PictureDensity::read(bytes);
    const double wanted = PictureDensity::densityFor(50);
    if (PictureDensity::write(bytes, wanted) == PictureDensity::Result::Ok) {
        const PictureDensity::Density density = PictureDensity::read(bytes);
        if (std::abs(density.dotsPerMeter - wanted) > density.step)
            std::abort();
    }
    return 0;
}
