#pragma once

// Judging a pair of answer files, shared by the checker and the shells for judge systems.

#include <cstddef>
#include <span>

#include "citire.hpp"
#include "judecatori.hpp"
#include "platforma.hpp"

/// A file of the run read as a byte source.
class sursa_fisier : public sursa {
public:
    explicit sursa_fisier(platforma::fisier& fis) : f(fis) {}
    std::size_t citeste(std::span<char> buf) override { return f.citeste(buf); }

private:
    platforma::fisier& f;
};

/// The two windows through which the answers are read.
extern char tampon_ok[1 << 16];
extern char tampon_conc[1 << 16];

/// Judges the contestant's answer `conc` against the committee's answer file `comisie`, for a
/// judge system. The test number comes from the committee file's name. A committee's file
/// that cannot be opened or holds no answer is the judge's error; a contestant's file that
/// is not open counts as an output with no integer.
judecare judeca(const char* comisie, platforma::fisier& conc);
