#include "engine/Store/KeyValueStore.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <variant>

#include "engine/Core/Log.h"

namespace Engine::Store {

namespace {

using Value = std::variant<std::int64_t, std::string>;

// One value column without type affinity, so SQLite keeps integers as integers and texts as
// texts exactly as bound.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))"
    ") WITHOUT ROWID";

// Copies committed WAL pages back into the file now and then, through a connection of its own, and
// starts the WAL again from its beginning, so the frame thread never waits for a checkpoint, a sync
// or the WAL being cut back. Commits hold Hold() (a frame's end only tries it and, while a
// checkpoint runs, leaves the frame's writes for the next frame), so a checkpoint copies everything.
// The WAL is reused from its start by the first write after such a checkpoint, which writes and
// syncs a new WAL header: this thread makes that write itself (the file's user version, unchanged),
// so the frame's commits only ever append.
class Checkpointer {
public:
    static constexpr std::chrono::milliseconds kPeriod{500};

    explicit Checkpointer(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            // Without it the WAL only grows until the store is closed; the game still plays.
            Core::Log::Warning("store " + file + ": no background checkpoint: " +
                               (db_ ? sqlite3_errmsg(db_) : "out of memory"));
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_busy_timeout(db_, 100);
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        // Until a connection has read the file, it does not know the file is in WAL mode and a
        // checkpoint through it does nothing at all.
        sqlite3_stmt* version = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &version, nullptr) == SQLITE_OK &&
            sqlite3_step(version) == SQLITE_ROW) {
            restartSql_ = "PRAGMA user_version=" + std::to_string(sqlite3_column_int64(version, 0));
        }
        sqlite3_finalize(version);
        // When the WAL is started again after a burst of writes, it is cut back to this size.
        sqlite3_exec(db_, "PRAGMA journal_size_limit=4194304", nullptr, nullptr, nullptr);
        // Before the first frame: the WAL's header is written here, not by a frame's commit.
        Checkpoint();
        thread_ = std::thread([this] { Run(); });
    }
    ~Checkpointer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        if (db_) sqlite3_close_v2(db_);
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Held while a checkpoint runs; a commit holds it too.
    std::mutex& Hold() { return running_; }
    // After each commit: the next round has something to copy.
    void Committed() { committed_.store(true, std::memory_order_relaxed); }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, kPeriod, [this] { return stop_; })) {
            lock.unlock();
            // An idle store is left alone: no write, no sync.
            if (committed_.exchange(false, std::memory_order_relaxed)) Checkpoint();
            lock.lock();
        }
    }

    void Checkpoint() {
        std::lock_guard running(running_);
        int logFrames = 0;
        int copiedFrames = 0;
        if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames) !=
                SQLITE_OK ||
            copiedFrames < logFrames) {
            return;
        }
        // Everything is in the file: this write (of the value the file holds) starts the WAL again
        // and cuts it back.
        sqlite3_exec(db_, restartSql_.c_str(), nullptr, nullptr, nullptr);
    }

    sqlite3* db_ = nullptr;
    std::string restartSql_ = "PRAGMA user_version=0";
    std::thread thread_;
    std::atomic<bool> committed_{false};
    std::mutex running_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
};

}  // namespace

// Writes not yet committed: the last value of each key (none for a removed key), after removing
// every key when cleared.
struct Writes {
    std::map<std::string, std::optional<Value>, std::less<>> values;
    bool cleared = false;

    bool Empty() const { return values.empty() && !cleared; }
    void Set(std::string_view key, std::optional<Value> value) {
        auto it = values.find(key);
        if (it == values.end()) {
            values.emplace(std::string(key), std::move(value));
        } else {
            it->second = std::move(value);
        }
    }
    void Clear() {
        values.clear();
        cleared = true;
    }
    // Adds later writes on top of these.
    void Take(Writes&& later) {
        if (later.cleared) Clear();
        for (auto& [key, value] : later.values) values[key] = std::move(value);
        later = Writes{};
    }
    void ApplyTo(std::map<std::string, Value, std::less<>>& cache) const {
        if (cleared) cache.clear();
        for (const auto& [key, value] : values) {
            if (value) {
                cache[key] = *value;
            } else {
                cache.erase(key);
            }
        }
    }
};

struct KeyValueStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* clear = nullptr;
    sqlite3_stmt* rollback = nullptr;
    std::unique_ptr<Checkpointer> checkpointer;
    // What reads answer: the file's values with every write since applied.
    std::map<std::string, Value, std::less<>> cache;
    // The writes of the frame under way (or, outside frames, since the last flush).
    Writes current;
    // Whole frames whose commit waits for a running checkpoint.
    Writes waiting;
    std::string fileText;

    ~Impl() { CloseDb(); }

    std::string Reason() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    // The reason is the connection's latest error, so call this before another SQLite call on db
    // can replace it.
    [[noreturn]] void Fail(const std::string& what) const {
        throw StoreError(what + " " + fileText + ": " + Reason());
    }

    void Exec(const char* sql, const char* what) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            // The message belongs to SQLite, so it is copied before being freed; the throw below
            // would otherwise leak it.
            const std::string reason = message ? message : Reason();
            sqlite3_free(message);
            throw StoreError(std::string(what) + " " + fileText + ": " + reason);
        }
    }

    // The persistent flag tells SQLite that the statement will be kept and reused for a long time.
    // The caller owns the result; CloseDb finalizes the five stored in the fields.
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            Fail("cannot prepare the store");
        }
        return statement;
    }

    // Runs a statement that returns no rows and readies it for the next use.
    void Step(sqlite3_stmt* statement, const char* what) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (rc != SQLITE_DONE) Fail(what);
    }

    // Commits the waiting and current writes as one transaction. Unless `wait`, gives up at once
    // (returning false, nothing lost) while a checkpoint runs.
    bool Commit(bool wait) {
        waiting.Take(std::move(current));
        if (waiting.Empty()) return true;
        std::unique_lock hold = checkpointer ? std::unique_lock(checkpointer->Hold(), std::defer_lock)
                                             : std::unique_lock<std::mutex>();
        if (checkpointer) {
            if (wait) {
                hold.lock();
            } else if (!hold.try_lock()) {
                return false;
            }
        }
        try {
            Step(begin, "cannot write to store");
            if (waiting.cleared) Step(clear, "cannot write to store");
            for (const auto& [key, value] : waiting.values) {
                if (!value) {
                    BindText(remove, 1, key);
                    Step(remove, "cannot write to store");
                    continue;
                }
                BindText(put, 1, key);
                if (const auto* number = std::get_if<std::int64_t>(&*value)) {
                    sqlite3_bind_int64(put, 2, *number);
                } else {
                    BindText(put, 2, std::get<std::string>(*value));
                }
                Step(put, "cannot write to store");
            }
            const int rc = sqlite3_step(commit);
            sqlite3_reset(commit);
            if (rc != SQLITE_DONE) Fail("cannot save store");
            if (checkpointer) checkpointer->Committed();
        } catch (...) {
            // The writes stay waiting, so a later commit may still save them.
            if (!sqlite3_get_autocommit(db)) {
                sqlite3_step(rollback);
                sqlite3_reset(rollback);
            }
            throw;
        }
        waiting = Writes{};
        return true;
    }

    // Forgets the current writes; reads answer as before them.
    void Drop() {
        current = Writes{};
        cache.clear();
        Load();
        waiting.ApplyTo(cache);
    }

    // A null pointer would bind SQL NULL, so empty texts get a real one.
    static void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
        sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }

    // Fills the map with the whole table. The select statement is local and not in CloseDb's list,
    // so it is finalized here.
    void Load() {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &select, nullptr) != SQLITE_OK) {
            Fail("cannot read store");
        }
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            // The text is fetched before its byte count, since fetching may convert the value; the
            // count then lets a text with embedded zero bytes load whole.
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            std::string key(keyText ? keyText : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
            // The table's CHECK admits integers and texts only, so whatever is not an integer is
            // read as text.
            if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
                cache[std::move(key)] = static_cast<std::int64_t>(sqlite3_column_int64(select, 1));
            } else {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                cache[std::move(key)] =
                    std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
            }
        }
        sqlite3_finalize(select);
        // The loop also ends on an error, and only SQLITE_DONE means that the last row was
        // reached.
        if (rc != SQLITE_DONE) Fail("cannot read store");
    }

    void CloseDb() {
        // Closed first, so that the last connection's close checkpoints and removes the WAL.
        checkpointer.reset();
        for (sqlite3_stmt** s : {&begin, &commit, &put, &remove, &clear, &rollback}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        cache.clear();
    }
};

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() {
    try {
        // Close throws when the last commit fails, and an exception must not leave a destructor,
        // so it is logged instead.
        Close();
    } catch (const std::exception& e) {
        Core::Log::Exception(e);
    }
}

void KeyValueStore::Open(const std::filesystem::path& file) {
    Close();
    // SQLite would quietly make a temporary database for an empty name.
    if (file.empty()) throw StoreError("cannot open store: no file given");
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) throw StoreError("cannot create profile folder " + folder.string() + ": " + ec.message());
    }

    auto impl = std::make_unique<Impl>();
    impl->fileText = file.string();
    if (sqlite3_open_v2(impl->fileText.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        impl->Fail("cannot open store");
    }
    if (sqlite3_db_readonly(impl->db, "main") == 1) {
        throw StoreError("cannot write store " + impl->fileText + ": the file is read-only");
    }
    sqlite3_extended_result_codes(impl->db, 1);
    // Another instance of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(impl->db, 2000);
    // WAL with synchronous=NORMAL: a committed transaction survives a crash of the application
    // (only a power loss may drop the last commits), and the file is never left corrupted.
    impl->Exec("PRAGMA journal_mode=WAL", "cannot open store");
    impl->Exec("PRAGMA synchronous=NORMAL", "cannot open store");
    // The checkpoint runs on its own thread (Checkpointer), not inside a frame's commit.
    impl->Exec("PRAGMA wal_autocheckpoint=0", "cannot open store");
    // BEGIN IMMEDIATE takes the write lock, so an unwritable file fails here and not at the
    // first save.
    impl->Exec("BEGIN IMMEDIATE", "cannot write store");
    impl->Exec(kSchema, "cannot write store");
    impl->Exec("COMMIT", "cannot write store");
    impl->Load();

    impl->begin = impl->Prepare("BEGIN IMMEDIATE");
    impl->commit = impl->Prepare("COMMIT");
    impl->put = impl->Prepare("INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
    impl->remove = impl->Prepare("DELETE FROM entries WHERE key = ?1");
    impl->clear = impl->Prepare("DELETE FROM entries");
    impl->rollback = impl->Prepare("ROLLBACK");
    impl->checkpointer = std::make_unique<Checkpointer>(impl->fileText);

    impl_ = std::move(impl);
    file_ = file;
}

void KeyValueStore::Close() {
    inFrame_ = false;
    if (!impl_) return;
    // Close even when the last commit fails, then report it.
    auto impl = std::move(impl_);
    impl->Commit(true);
}

bool KeyValueStore::IsOpen() const {
    return impl_ != nullptr;
}

namespace {

// Takes a plain pointer because Impl is private to KeyValueStore and cannot be named in a free
// function.
void RequireOpen(const void* impl, std::string_view operation) {
    if (!impl) throw StoreError("store is closed: cannot " + std::string(operation));
}

}  // namespace

bool KeyValueStore::HasKey(std::string_view key) const {
    RequireOpen(impl_.get(), "read");
    return impl_->cache.find(key) != impl_->cache.end();
}

// A value of the other type is not converted: with the text "12" stored, GetInt(key, 5) answers 5.
std::int64_t KeyValueStore::GetInt(std::string_view key, std::int64_t defaultValue) const {
    RequireOpen(impl_.get(), "read");
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return defaultValue;
    const auto* value = std::get_if<std::int64_t>(&it->second);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    RequireOpen(impl_.get(), "read");
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, std::int64_t value) {
    RequireOpen(impl_.get(), "write");
    impl_->current.Set(key, Value(value));
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) {
        impl_->cache.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    RequireOpen(impl_.get(), "write");
    impl_->current.Set(key, Value(std::string(value)));
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) {
        impl_->cache.emplace(std::string(key), std::string(value));
    } else {
        it->second = std::string(value);
    }
}

void KeyValueStore::DeleteKey(std::string_view key) {
    RequireOpen(impl_.get(), "write");
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return;
    impl_->current.Set(key, std::nullopt);
    impl_->cache.erase(it);
}

void KeyValueStore::DeleteAll() {
    RequireOpen(impl_.get(), "write");
    impl_->current.Clear();
    impl_->cache.clear();
}

void KeyValueStore::Flush() {
    RequireOpen(impl_.get(), "flush");
    // Inside a frame the frame's end commits, together with the rest of the frame's writes.
    if (inFrame_) return;
    impl_->Commit(true);
}

void KeyValueStore::BeginFrame() {
    inFrame_ = impl_ != nullptr;
}

void KeyValueStore::EndFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    if (impl_->current.Empty() && impl_->waiting.Empty()) return;
    const auto started = std::chrono::steady_clock::now();
    if (!impl_->Commit(false)) {
        ++deferredFrameCommits_;
        return;
    }
    frameCommitTimes_.Add(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count());
}

void KeyValueStore::AbandonFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    impl_->Drop();
}

// Types are lost in the result: the integer 12 and the text "12" both come out as "12".
std::vector<std::pair<std::string, std::string>> KeyValueStore::Entries() const {
    RequireOpen(impl_.get(), "read");
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(impl_->cache.size());
    for (const auto& [key, value] : impl_->cache) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            entries.emplace_back(key, std::to_string(*number));
        } else {
            entries.emplace_back(key, std::get<std::string>(value));
        }
    }
    return entries;
}

}  // namespace Engine::Store
