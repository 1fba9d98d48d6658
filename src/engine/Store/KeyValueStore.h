#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Core/TimeHistogram.h"

namespace Engine::Store {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The persistent key-value store of one player profile: integers and texts by key, in one SQLite
// file (WAL journal). Reads come from memory; writes collect in memory and Flush commits them as
// one transaction, so a crash loses at most the writes since the last flush and never corrupts the
// file.
//
// The frame rule: between BeginFrame and EndFrame (the runtime brackets every frame with them) a
// Flush only asks for a commit, and EndFrame commits every write of the frame as one transaction.
// The game keeps flushing where a value must be durable; writes that belong together (a pile
// emptied and the wallet credited, the last payment and the purchase, a progress point and its
// level) happen in one frame, so a crash at any instant leaves the state after some whole frame.
// Outside a frame (start-up, tools, tests) Flush commits at once.
//
// The WAL is copied back into the file by a checkpoint on a thread of its own, never on the
// frame's commit. A frame that ends while that checkpoint runs leaves its writes to the commit at
// the end of the next frame (whole frames still commit together), so the frame never waits and the
// WAL is reused from its start after each checkpoint instead of growing.
class KeyValueStore {
public:
    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens or creates the file (and its folder). Throws StoreError naming the path on failure.
    void Open(const std::filesystem::path& file);
    // Commits pending writes and closes. Safe to call twice.
    void Close();
    bool IsOpen() const;
    const std::filesystem::path& File() const { return file_; }

    bool HasKey(std::string_view key) const;
    std::int64_t GetInt(std::string_view key, std::int64_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int64_t value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void Flush();

    // Frame brackets (see above). EndFrame commits the frame's writes; AbandonFrame drops them
    // (a frame that failed half way) and reads the store back as it was.
    void BeginFrame();
    void EndFrame();
    void AbandonFrame();
    bool InFrame() const { return inFrame_; }
    // How long each frame's commit took on the frame thread, and how many frames left their
    // writes to a later frame because the checkpoint was running.
    const Core::TimeHistogram& FrameCommitTimes() const { return frameCommitTimes_; }
    std::uint64_t DeferredFrameCommits() const { return deferredFrameCommits_; }

    // Every key with its value as text, sorted by key.
    std::vector<std::pair<std::string, std::string>> Entries() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path file_;
    bool inFrame_ = false;
    Core::TimeHistogram frameCommitTimes_;
    std::uint64_t deferredFrameCommits_ = 0;
};

}  // namespace Engine::Store
