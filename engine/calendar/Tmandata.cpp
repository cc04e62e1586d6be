#include "engine/calendar/Tmandata.h"

namespace zevavir {

void Tmandata::clear() {
    simei.clear();
    month = day = 0;
    mmdd = 0;
    nenkan = nensi = nenkanhentu = nenun = 0;
    getukan = getusi = getuzokan = getukanhentu = getuzokanhentu = getuun = 0;
    nitikan = nitisi = nitizokan = nitizokanhentu = nitiun = 0;
    jikan = jisi = 0;
}

}  // namespace zevavir
