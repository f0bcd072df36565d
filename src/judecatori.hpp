#pragma once

// What the shells for judge systems say about a judgement: testlib, the ICPC problem package
// format and CMS. Pure: the shells write what these functions give.

#include <cstdint>
#include <string>
#include <string_view>

#include "comparare.hpp"

/// A judged test, or the reason it could not be judged (the judge's error, never the
/// contestant's).
struct test_judecat {
    std::int16_t nrtest = 0;
    std::int16_t p = 0;  ///< the test's full points
    std::int16_t h = 0;  ///< its half points
    bool judecat = false;
    Rezultat r;          ///< the judgement, when judged
    std::string eroare;  ///< why not, when not judged
};

/// The test number of a committee's answer file: its base name up to the last dot, read as
/// the checker reads its identifier (07.ans and tests/07.a give 7, x.ans gives 0).
std::int16_t numar_test_din_cale(std::string_view cale);

/// The judgement in plain ASCII words, for judges: where it was decided and the two values.
std::string explicatie(const Rezultat& r);

/// A testlib checker's verdict: its exit status and message, and the report file's XML.
struct verdict_testlib {
    int cod;
    std::string mesaj;
    std::string xml;
    bool operator==(const verdict_testlib&) const = default;
};
verdict_testlib pentru_testlib(const test_judecat& j);

/// An ICPC output validator's verdict: its exit status and the feedback files' contents
/// (`scor` empty: no score.txt).
struct verdict_icpc {
    int cod;
    std::string scor;
    std::string judecator;
    std::string echipa;
    bool operator==(const verdict_icpc&) const = default;
};
verdict_icpc pentru_icpc(const test_judecat& j);

/// A CMS comparator's verdict: its exit status, standard output and standard error.
struct verdict_cms {
    int cod;
    std::string iesire;
    std::string eroare;
    bool operator==(const verdict_cms&) const = default;
};
verdict_cms pentru_cms(const test_judecat& j);
