// File banks: directory records and member extraction (see bank.h).
#include "host/files/bank.h"

#include <algorithm>
#include <cstring>

#include "host/files/bytepair.h"
#include "host/files/names.h"

namespace host {

namespace {

uint32_t littleEndian32(const uint8_t* b) {
  return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

// Reads the directory record by record until the end record or the end of the bank;
// `visit` returns false to stop early. The records are read in chunks, so a large
// directory costs one read per chunk, not one seek and read per record.
template <typename Visit>
void walkDirectory(const BankSource& bank, Visit visit) {
  constexpr size_t kChunkRecords = 1024;
  std::vector<uint8_t> chunk(kChunkRecords * kBankRecordSize);
  const uint64_t whole = bank.size() / kBankRecordSize;
  for (uint64_t first = 0; first < whole; first += kChunkRecords) {
    const size_t count = static_cast<size_t>(std::min<uint64_t>(kChunkRecords, whole - first));
    if (!bank.read(first * kBankRecordSize, chunk.data(), count * kBankRecordSize)) return;
    for (size_t i = 0; i < count; ++i) {
      const _HEADER record = parseBankRecord(chunk.data() + i * kBankRecordSize);
      if (isEndRecord(record)) return;
      if (!visit(record)) return;
    }
  }
}

// Why a record cannot be part of a sound directory; nullptr when it can.
const char* recordFault(const _HEADER& record, uint64_t bankSize, uint64_t maxUnpacked) {
  if (!recordName(record)) return "a member name without its end";
  if (record.Offset < 0 || record.PackedSize < 0) return "a negative offset or size";
  const uint64_t offset = static_cast<uint32_t>(record.Offset);
  const uint64_t packed = static_cast<uint32_t>(record.PackedSize);
  if (offset > bankSize || packed > bankSize - offset) return "member data outside the bank";
  if (record.UnpackedSize > maxUnpacked) return "a member larger than any game file";
  return nullptr;
}

}  // namespace

_HEADER parseBankRecord(const uint8_t* bytes) {
  _HEADER record;
  std::memcpy(record.Name, bytes, kBankNameSize);
  record.Offset = static_cast<int32_t>(littleEndian32(bytes + 32));
  record.PackedSize = static_cast<int32_t>(littleEndian32(bytes + 36));
  record.UnpackedSize = littleEndian32(bytes + 40);
  return record;
}

bool isEndRecord(const _HEADER& record) {
  const uint32_t sum = static_cast<uint32_t>(record.Offset) +
                       static_cast<uint32_t>(record.PackedSize) + record.UnpackedSize;
  return sum == 0;
}

std::optional<std::string> recordName(const _HEADER& record) {
  const void* nul = std::memchr(record.Name, 0, kBankNameSize);
  if (nul == nullptr) return std::nullopt;
  return std::string(record.Name, static_cast<const char*>(nul) - record.Name);
}

bool MemoryBank::read(uint64_t offset, void* out, size_t n) const {
  if (offset > size_ || n > size_ - offset) return false;
  if (n > 0) std::memcpy(out, bytes_ + offset, n);
  return true;
}

BankFile::BankFile(const std::string& path) {
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) return;
  if (std::fseek(file_, 0, SEEK_END) == 0) {
    const long end = std::ftell(file_);
    if (end > 0) size_ = static_cast<uint64_t>(end);
  }
}

BankFile::~BankFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool BankFile::read(uint64_t offset, void* out, size_t n) const {
  if (file_ == nullptr || offset > size_ || n > size_ - offset) return false;
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
  return std::fread(out, 1, n, file_) == n;
}

std::optional<BankDirectory> BankDirectory::read(const BankSource& bank, std::string* why,
                                                 uint64_t maxUnpacked) {
  BankDirectory directory;
  const char* fault = nullptr;
  walkDirectory(bank, [&](const _HEADER& record) {
    if (directory.records_.size() >= kMaxBankRecords) fault = "too many members";
    else fault = recordFault(record, bank.size(), maxUnpacked);
    if (fault) return false;
    directory.records_.push_back(record);
    return true;
  });
  if (fault) {
    if (why) *why = fault;
    return std::nullopt;
  }
  directory.byName_.reserve(directory.records_.size());
  for (size_t i = 0; i < directory.records_.size(); ++i)
    directory.byName_.emplace_back(upperCopy(*recordName(directory.records_[i])), i);
  // Sorted by name, then by place: the first record of a name is the one found.
  std::sort(directory.byName_.begin(), directory.byName_.end());
  return directory;
}

const _HEADER* BankDirectory::find(const std::string& name) const {
  const std::string wanted = upperCopy(name);
  auto it = std::lower_bound(byName_.begin(), byName_.end(), std::make_pair(wanted, size_t{0}));
  if (it == byName_.end() || it->first != wanted) return nullptr;
  return &records_[it->second];
}

std::optional<BankMember> BankDirectory::extract(const BankSource& bank,
                                                 const std::string& name) const {
  const _HEADER* found = find(name);
  if (!found) return std::nullopt;
  const _HEADER& record = *found;
  std::vector<uint8_t> packed(static_cast<uint32_t>(record.PackedSize));
  if (!bank.read(static_cast<uint32_t>(record.Offset), packed.data(), packed.size()))
    return std::nullopt;
  std::optional<std::vector<uint8_t>> bytes =
      decodeBytePairs(packed.data(), packed.size(), record.UnpackedSize);
  if (!bytes) return std::nullopt;
  return BankMember{record, std::move(*bytes)};
}

std::optional<BankMember> extractMember(const BankSource& bank, const std::string& name,
                                        uint64_t maxUnpacked) {
  const std::optional<BankDirectory> directory = BankDirectory::read(bank, nullptr, maxUnpacked);
  if (!directory) return std::nullopt;
  return directory->extract(bank, name);
}

std::vector<_HEADER> listBank(const BankSource& bank) {
  std::vector<_HEADER> records;
  walkDirectory(bank, [&](const _HEADER& record) {
    records.push_back(record);
    return true;
  });
  return records;
}

}  // namespace host
