// The asset generator: makes every media file of the game from the hand-written sources in
// data/media and writes them into a folder of its own, in parallel, skipping files that are
// unchanged; a whole run also removes files it no longer makes.
//   assetgen --out DIR --sources DIR --fonts DIR --work DIR [--jobs N] [--manifest FILE] [NAME...]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/assets.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

struct Options {
  std::string out, sources, fonts, work, manifest;
  int jobs = 8;
  std::vector<std::string> only;
};

bool parseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (a == "--out") { if (!value(o.out)) return false; }
    else if (a == "--sources") { if (!value(o.sources)) return false; }
    else if (a == "--fonts") { if (!value(o.fonts)) return false; }
    else if (a == "--work") { if (!value(o.work)) return false; }
    else if (a == "--manifest") { if (!value(o.manifest)) return false; }
    else if (a == "--jobs") {
      std::string n;
      if (!value(n)) return false;
      o.jobs = std::clamp(std::atoi(n.c_str()), 1, 8);
    } else if (!a.empty() && a[0] == '-') return false;
    else o.only.push_back(a);
  }
  return !o.out.empty() && !o.sources.empty() && !o.fonts.empty() && !o.work.empty();
}

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes a file unless it already holds these bytes, through a temporary name, so a file is
// either the old one or the whole new one, and an unchanged file keeps its time.
void writeIfChanged(const fs::path& path, const Bytes& bytes) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      const Bytes old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == bytes) return;
    }
  }
  const fs::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, path);
}

Sources loadSources(const Options& o) {
  Sources s;
  s.workDir = o.work;
  s.clips = parseClips(readText(fs::path(o.sources) / "speech.txt"));
  if (!s.clips.error.empty()) throw std::runtime_error("speech.txt " + s.clips.error);
  s.songs = parseSongs(readText(fs::path(o.sources) / "songs.txt"));
  if (!s.songs.error.empty()) throw std::runtime_error("songs.txt " + s.songs.error);
  std::string why;
  if (!Typeface::load(o.fonts + "/DejaVuSans.ttf", s.sans, &why) ||
      !Typeface::load(o.fonts + "/DejaVuSans-Bold.ttf", s.bold, &why))
    throw std::runtime_error(why);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: assetgen --out DIR --sources DIR --fonts DIR --work DIR [--jobs N] "
                 "[--manifest FILE] [NAME...]\n");
    return 2;
  }
  try {
    fs::create_directories(o.out);
    fs::create_directories(o.work);
    const Sources sources = loadSources(o);
    std::vector<Asset> all = catalogue(sources);
    std::vector<const Asset*> todo;
    for (const Asset& a : all)
      if (o.only.empty() || std::find(o.only.begin(), o.only.end(), a.name) != o.only.end())
        todo.push_back(&a);
    if (todo.size() < o.only.size()) {
      std::fprintf(stderr, "assetgen: some names asked for are not made by any recipe\n");
      return 1;
    }

    std::atomic<size_t> next{0};
    std::mutex report;
    std::vector<std::string> failures;
    auto worker = [&] {
      for (size_t i; (i = next++) < todo.size();) {
        try {
          writeIfChanged(fs::path(o.out) / todo[i]->name, todo[i]->make(sources));
        } catch (const std::exception& e) {
          std::lock_guard lock(report);
          failures.push_back(todo[i]->name + ": " + e.what());
        }
      }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < o.jobs; ++t) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();

    if (!failures.empty()) {
      std::sort(failures.begin(), failures.end());
      for (const std::string& f : failures) std::fprintf(stderr, "assetgen: %s\n", f.c_str());
      return 1;
    }
    // A whole run leaves only what it made: files of recipes since removed go.
    if (o.only.empty()) {
      std::vector<std::string> names;
      for (const Asset& a : all) names.push_back(a.name);
      for (const auto& e : fs::directory_iterator(o.out))
        if (e.is_regular_file() &&
            std::find(names.begin(), names.end(), e.path().filename().string()) == names.end())
          fs::remove(e.path());
    }
    if (!o.manifest.empty()) {
      std::string list;
      for (const Asset* a : todo) list += a->name + "\n";
      writeIfChanged(o.manifest, Bytes(list.begin(), list.end()));
    }
    std::printf("assetgen: %zu files in %s\n", todo.size(), o.out.c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
}
