// The words file reader and the speech synthesiser runner.
#include "tools/assetgen/speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

// Turns the words file into clips and each clip into trimmed samples. parseClips checks names and
// number ranges as it reads, because speak builds file names and program arguments from them
// without checking again. speak passes the words through a text file, waits for the synthesiser in
// run, decodes its output with decodeWav and cuts the silence. Both temporary files are named
// after the clip, so refusing duplicate names also keeps the clips of one list apart in the work
// directory.
extern char** environ;

namespace assetgen {

namespace {

bool isStem(const std::string& s) {
  // 27 characters and the 4 of ".wav" make 31, one short of the 32. Allowing only letters, digits
  // and '_' also keeps '/' and '.' out of the paths that speak builds.
  if (s.empty() || s.size() > 27) return false;  // room for ".wav" in a 32-byte bank name
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Starts with a letter, so it can never read as an option of the synthesiser.
bool isVoiceName(const std::string& s) {
  if (s.empty() || s.size() > 40 || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

// Runs a program with arguments and no shell; true when it exits with 0.
bool run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must stay unchanged until the program is
  // started.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void trimSilence(Pcm& pcm) {
  const int quiet = 300;
  size_t first = 0, last = pcm.samples.size();
  while (first < last && std::abs(pcm.samples[first]) < quiet) ++first;
  while (last > first && std::abs(pcm.samples[last - 1]) < quiet) --last;
  // At 22050 samples a second this keeps 882 samples on each side of the sound. If the clip is
  // quiet throughout, first and last meet at the end and its last 40 ms remain.
  const size_t keep = static_cast<size_t>(pcm.rate) * 40 / 1000;
  first = first > keep ? first - keep : 0;
  last = std::min(pcm.samples.size(), last + keep);
  pcm.samples = std::vector<int16_t>(pcm.samples.begin() + static_cast<long>(first),
                                     pcm.samples.begin() + static_cast<long>(last));
}

}  // namespace

ClipList parseClips(std::string_view text) {
  ClipList result;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  Voice voice;
  std::set<std::string> seen;
  // Drops what was read so far, so a refused file never yields half a list. number is captured by
  // reference and gives the current line.
  auto refuse = [&](const std::string& why) {
    result.clips.clear();
    result.error = "line " + std::to_string(number) + ": " + why;
    return result;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    if (first == "voice") {
      Voice v;
      if (!(words >> v.name >> v.wordsPerMinute >> v.pitch))
        return refuse("expected: voice <name> <words per minute> <pitch> [<amplitude>]");
      // The amplitude is optional, and a failed read can leave 0 in the field, so the default is
      // set again.
      if (!(words >> v.amplitude)) v.amplitude = 120;
      if (!isVoiceName(v.name)) return refuse("bad voice name \"" + v.name + "\"");
      if (v.wordsPerMinute < 80 || v.wordsPerMinute > 400) return refuse("speed out of 80..400");
      if (v.pitch < 0 || v.pitch > 99) return refuse("pitch out of 0..99");
      if (v.amplitude < 0 || v.amplitude > 200) return refuse("amplitude out of 0..200");
      // Replaced only once every check has passed. Each clip stores its own copy, so a later voice
      // line leaves earlier clips alone.
      voice = v;
      continue;
    }
    if (!isStem(first)) return refuse("bad clip name \"" + first + "\"");
    if (!seen.insert(first).second) return refuse("clip \"" + first + "\" named twice");
    std::string rest;
    std::getline(words, rest);
    const size_t from = rest.find_first_not_of(" \t");
    if (from == std::string::npos) return refuse("clip \"" + first + "\" has no words");
    result.clips.push_back({first, voice, rest.substr(from)});
  }
  return result;
}

std::optional<Pcm> speak(const Clip& clip, const std::string& workDir, std::string* why) {
  const std::string textFile = workDir + "/" + clip.name + ".txt";
  const std::string wavFile = workDir + "/" + clip.name + ".speech.wav";
  {
    std::ofstream out(textFile, std::ios::binary | std::ios::trunc);
    out << clip.words << "\n";
    if (!out) {
      if (why) *why = "cannot write " + textFile;
      return std::nullopt;
    }
  }
  const bool ok = run({"espeak-ng", "-v", clip.voice.name, "-s",
                       std::to_string(clip.voice.wordsPerMinute), "-p",
                       std::to_string(clip.voice.pitch), "-a",
                       std::to_string(clip.voice.amplitude), "-w", wavFile, "-f", textFile});
  // Read in full before the files are removed. The removal runs whether or not the synthesiser
  // succeeded, which is why ok is tested only afterwards.
  std::ifstream in(wavFile, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::remove(textFile.c_str());
  std::remove(wavFile.c_str());
  if (!ok) {
    if (why) *why = "espeak-ng failed (is it installed?)";
    return std::nullopt;
  }
  std::string reason;
  std::optional<Pcm> pcm = decodeWav(bytes, &reason);
  if (!pcm) {
    if (why) *why = "speech output: " + reason;
    return std::nullopt;
  }
  trimSilence(*pcm);
  return pcm;
}

}  // namespace assetgen
