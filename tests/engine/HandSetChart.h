#pragma once
// Charts set by hand from their pillars, for pillar combinations that no
// birth date is needed for: hidden stems, ten-gods and stages as the
// diagnosis derives them, then strength, pattern and class.
#include "engine/calendar/Relations.h"
#include "engine/calendar/Tmandata.h"
#include "engine/interpret/ChartClass.h"
#include "engine/interpret/Gogyo.h"
#include "engine/interpret/Kakkyoku.h"

namespace zevavir::test {

struct Pillars {
    int nenkan, nensi, getukan, getusi, nitikan, nitisi, jikan, jisi, getuzokan;
};

inline Tmandata handSetChart(const Pillars& p) {
    Tmandata c;
    c.nenkan = uint8_t(p.nenkan), c.nensi = uint8_t(p.nensi);
    c.getukan = uint8_t(p.getukan), c.getusi = uint8_t(p.getusi);
    c.nitikan = uint8_t(p.nitikan), c.nitisi = uint8_t(p.nitisi);
    c.jikan = uint8_t(p.jikan), c.jisi = uint8_t(p.jisi);
    c.getuzokan = uint8_t(p.getuzokan);
    c.nitizokan = uint8_t(zokan(c.nitisi)[0]);
    c.nenkanhentu = uint8_t(hentu(c.nitikan, c.nenkan));
    c.getukanhentu = uint8_t(hentu(c.nitikan, c.getukan));
    c.getuzokanhentu = uint8_t(hentu(c.nitikan, c.getuzokan));
    c.nitizokanhentu = uint8_t(hentu(c.nitikan, c.nitizokan));
    c.nenun = uint8_t(juniun(c.nitikan, c.nensi));
    c.getuun = uint8_t(juniun(c.nitikan, c.getusi));
    c.nitiun = uint8_t(juniun(c.nitikan, c.nitisi));
    setgogyo(c);
    setkakkyoku(c);
    setclass(c);
    return c;
}

}  // namespace zevavir::test
