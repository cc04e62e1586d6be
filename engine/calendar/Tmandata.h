#pragma once
// The chart record of the one client being diagnosed. Codes: stem 1..10
// (甲..癸), branch 1..12 (子..亥), ten-god 1..10, twelve-stage 1..12, phase
// 1..5 (wood..water); 0 always means "not set". Arrays indexed by phase or
// rank are 1-based: element 0 is unused and stays 0.
#include <array>
#include <cstdint>
#include <string>

namespace zevavir {

struct PhasePower {
    int32_t phase = 0;  // [1, 5]
    int32_t power = 0;
    bool operator==(const PhasePower&) const = default;
};

class Tmandata {
public:
    std::string simei;       // name as typed
    std::string birthtext;   // birth date text exactly as entered
    char sex = 0;            // 'M' or 'F'
    int32_t nensa = 0;       // current year - birth year
    int32_t age = 0;         // full years on the current date
    int32_t year = 0;        // birth year, >= 1312
    int32_t timeno = 0;      // time list index [0, 12]; 12 = unknown
    bool timeassumed = false;  // the time was unknown: timeno is the conventional double hour
    uint8_t month = 0;       // [1, 12]
    uint8_t day = 0;         // [1, 31]
    int32_t mmdd = 0;        // month * 100 + day
    uint8_t nenkan = 0;
    uint8_t nensi = 0;
    uint8_t nenkanhentu = 0;
    uint8_t nenun = 0;
    uint8_t getukan = 0;
    uint8_t getusi = 0;
    uint8_t getuzokan = 0;
    uint8_t getukanhentu = 0;
    uint8_t getuzokanhentu = 0;
    uint8_t getuun = 0;
    uint8_t nitikan = 0;
    uint8_t nitisi = 0;
    uint8_t nitizokan = 0;
    uint8_t nitizokanhentu = 0;
    uint8_t nitiun = 0;
    uint8_t jikan = 0;
    uint8_t jisi = 0;
    std::string kakkyoku;                 // chart pattern name
    std::array<int32_t, 6> gokansu{};     // counted stems per phase [1..5]
    std::array<int32_t, 6> gosisu{};      // counted branches per phase [1..5]
    std::array<int32_t, 6> goryoku{};     // power per phase [1..5]
    std::array<int32_t, 6> gokyu{};       // grade 1..5 per phase [1..5]
    std::array<PhasePower, 6> gojun{};    // phases by rank [1..5], strongest first
    int32_t classcount1 = 0;              // nothing sets these; they stay 0
    int32_t classcount2 = 0;
    int32_t classno = 0;                  // chart class [1, 8]
    int32_t runa = 0;                     // mansion number 1..28 (not 20), 0 = none

    // Empties the per-diagnosis fields: name, month, day, mmdd, every pillar
    // and its ten-god, stage and hidden stem. Birth text, sex, ages, year,
    // timeno, interpretation results, class and mansion are left as they are.
    void clear();
};

}  // namespace zevavir
