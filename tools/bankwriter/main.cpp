// bankwriter: packs files into a game file bank, lists a bank and extracts its members.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/files/bank.h"
#include "tools/bankwriter/bankformat.h"

namespace fs = std::filesystem;

namespace {

// Dispatches three commands that share a few file helpers. Packing gathers the input files, reads
// them into members, has buildBank lay them out and writes the result through writeWhole. Listing
// and extracting open an existing bank through host::BankFile, and extraction writes each member
// through the same writeWhole. The exit code is 2 for a malformed command line, 1 when a step
// reports failure and 0 otherwise.
int usage() {
  std::fprintf(stderr,
               "usage: bankwriter pack <out.bnk> <dir-or-file>...\n"
               "       bankwriter list <bank>\n"
               "       bankwriter extract <bank> <out-dir> [member...]\n");
  return 2;
}

bool readWhole(const fs::path& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Stream-buffer iterators copy each byte as it is, where formatted extraction would skip
  // whitespace bytes.
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Writes beside the target and renames into place, so a failed run leaves no short file.
bool writeWhole(const fs::path& path, const std::vector<uint8_t>& bytes) {
  // The suffix goes after the full name, so "a.bnk" is first written as "a.bnk.tmp" in the same
  // folder, which keeps the rename within one directory.
  fs::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may meet a full disk only here, so the flush is checked before the rename can
    // replace the target.
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) fs::remove(temporary, ec);
  return !ec;
}

// A folder adds the regular files directly inside it, not those of its subfolders. Members carry
// the bare file name, so "a/x.ase" and "b/X.ASE" collide and buildBank rejects them.
int pack(const std::string& out, const std::vector<std::string>& inputs) {
  std::vector<fs::path> files;
  for (const std::string& input : inputs) {
    std::error_code ec;
    if (fs::is_directory(input, ec)) {
      std::vector<fs::path> inFolder;
      for (const fs::directory_entry& e : fs::directory_iterator(input, ec)) {
        if (e.is_regular_file()) inFolder.push_back(e.path());
      }
      // Directory iteration has no specified order; sorting gives the same folder the same member
      // order on each run.
      std::sort(inFolder.begin(), inFolder.end());
      files.insert(files.end(), inFolder.begin(), inFolder.end());
    } else if (fs::is_regular_file(input, ec)) {
      files.emplace_back(input);
    } else {
      std::fprintf(stderr, "bankwriter: no such file or folder: %s\n", input.c_str());
      return 1;
    }
  }
  std::vector<bankwriter::Member> members;
  for (const fs::path& file : files) {
    bankwriter::Member m{file.filename().string(), {}};
    if (!readWhole(file, m.bytes)) {
      std::fprintf(stderr, "bankwriter: cannot read %s\n", file.string().c_str());
      return 1;
    }
    members.push_back(std::move(m));
  }
  std::string error;
  const std::vector<uint8_t> bank = bankwriter::buildBank(members, error);
  // The error text marks failure, not the size of the bank: an empty folder still gives a valid
  // 44-byte bank holding just the end record.
  if (!error.empty()) {
    std::fprintf(stderr, "bankwriter: %s\n", error.c_str());
    return 1;
  }
  if (!writeWhole(out, bank)) {
    std::fprintf(stderr, "bankwriter: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

int list(const std::string& path) {
  host::BankFile bank(path);
  if (!bank.isOpen()) {
    std::fprintf(stderr, "bankwriter: cannot open %s\n", path.c_str());
    return 1;
  }
  for (const host::_HEADER& record : host::listBank(bank)) {
    const std::optional<std::string> name = host::recordName(record);
    std::printf("%-31s %10d %10u\n", name ? name->c_str() : "(unterminated name)",
                record.PackedSize, record.UnpackedSize);
  }
  return 0;
}

// A member name may become a file only when it is a plain name in the output folder.
bool isPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string::npos;
}

// A member that fails is reported and skipped, and the others are still extracted; one failure is
// enough to make the final status 1.
int extract(const std::string& path, const std::string& outDir,
            const std::vector<std::string>& wanted) {
  host::BankFile bank(path);
  if (!bank.isOpen()) {
    std::fprintf(stderr, "bankwriter: cannot open %s\n", path.c_str());
    return 1;
  }
  std::vector<std::string> names = wanted;
  if (names.empty()) {
    for (const host::_HEADER& record : host::listBank(bank)) {
      if (std::optional<std::string> name = host::recordName(record)) names.push_back(*name);
    }
  }
  std::error_code ec;
  // An error here is not reported by itself: if the folder is missing, each writeWhole below fails
  // and sets the status.
  fs::create_directories(outDir, ec);
  int status = 0;
  for (const std::string& name : names) {
    // Checked before the name is joined to outDir, because joining an absolute path would drop
    // outDir, and a name such as "../x" would leave it.
    if (!isPlainFileName(name)) {
      std::fprintf(stderr, "bankwriter: refusing member name \"%s\"\n", name.c_str());
      status = 1;
      continue;
    }
    std::optional<host::BankMember> member = host::extractMember(bank, name);
    if (!member) {
      std::fprintf(stderr, "bankwriter: no readable member \"%s\"\n", name.c_str());
      status = 1;
      continue;
    }
    if (!writeWhole(fs::path(outDir) / name, member->bytes)) {
      std::fprintf(stderr, "bankwriter: cannot write %s\n", name.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Every command needs at least one argument after its name; this also guarantees that argv[1]
  // and the range from argv + 2 are valid.
  if (argc < 3) return usage();
  const std::string command = argv[1];
  const std::vector<std::string> rest(argv + 2, argv + argc);
  if (command == "pack" && rest.size() >= 2) {
    return pack(rest[0], std::vector<std::string>(rest.begin() + 1, rest.end()));
  }
  if (command == "list" && rest.size() == 1) return list(rest[0]);
  if (command == "extract" && rest.size() >= 2) {
    // "extract a.bnk out" leaves the member list empty, which extract takes as all named members.
    return extract(rest[0], rest[1], std::vector<std::string>(rest.begin() + 2, rest.end()));
  }
  return usage();
}
