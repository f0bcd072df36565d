#pragma once

// The folders of a contest as judeca reads and writes them: paths as UTF-8 text, whole files,
// removal that a tight descriptor limit cannot stop halfway, and which folders are whose.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "concurs.hpp"

#include "potrivire.hpp"

namespace concurs {

// The core's names (the outcome, the points, the texts) are this library's words too.
using namespace nucleu;

/// A path from UTF-8 text, as the platform layer takes it (a narrow string alone would be read,
/// on Windows, in the ANSI code page).
std::filesystem::path cale(std::string_view s);

/// A path's text as UTF-8, its bytes as they are; each output escapes those that are not UTF-8.
std::string sir(const std::filesystem::path& p);

/// The whole of a file, or none: where there is no such file, with `motiv` left empty, and
/// where it could not be read to its end, with `motiv` saying why.
std::optional<std::string> citeste_tot(const std::filesystem::path& p, std::string& motiv);

/// Creates the file `p` holding `text`; empty when it is written whole, else why not.
std::string scrie_fisier(const std::filesystem::path& p, std::string_view text);

/// Removes `p` and all it holds, one folder open at a time; empty when it is gone, else why not.
std::string sterge_tot(const std::filesystem::path& p);

/// The path without the separator it may end with, so that a link is seen as a link.
std::filesystem::path fara_bara(std::filesystem::path p);

/// The path made absolute, or where the working folder is gone, a relative one as it is.
std::filesystem::path absolut(const std::filesystem::path& p);

/// The contestant's name: the folder's own name, whatever the path around it.
std::filesystem::path nume_dosar(const std::filesystem::path& p);

/// Why a contestant's folder cannot be judged (all its answers then count as missing), or
/// empty; `comisie` is the committee's folder as fs::canonical gives it (empty where none).
std::string dosar_nepotrivit(const std::filesystem::path& dosar, const std::filesystem::path& comisie);

/// What folder `d` holds, as names, in name order: its files, and the files of each folder
/// below it down to `adancime` levels (every folder of the first level; 256 in all at most);
/// `motiv` says why `d` could not be read.
continut_dosar citeste_dosar(const std::filesystem::path& d, std::string& motiv, std::size_t adancime = 4);

/// The contestants that the one folder named stands for: itself, or the folder of contestants'
/// folders, but an earlier run's results folder among them, which `sarite` names; none, with
/// `motiv`, for a folder of answers and of contestants' folders alike.
std::vector<std::filesystem::path> concurenti_din(const std::filesystem::path& dosar, std::string& motiv,
                                                  std::vector<std::string>& sarite);

/// The contestants' folders that the arguments name, wildcards expanded on Windows; a pattern
/// that matches no folder adds a line to `probleme`.
std::vector<std::string> dosare_concurenti(const std::vector<std::string>& argumente, std::string& probleme);

}  // namespace concurs
