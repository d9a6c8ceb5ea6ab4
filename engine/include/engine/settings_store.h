#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The persistent key-value store of the game ("settings.db" in the writable
// path). Every change is kept in memory at once and reads see it at once;
// at the end of each frame (`frameEnded`) the director hands the frame's
// changes to the store's writer thread, which commits them in one durable
// SQLite transaction, so the game thread never waits on the disk. `flush`
// waits for its commit, where something outside must find the saved state on
// disk at once (the background, where the process may end without another
// frame); `whenWritten` tells a host of goods once their commit is durable,
// without waiting for it. A report from the host's thread
// commits its own key alone (`addIntegerDurably`), never a frame half done.
// Any string is a valid key.
//
// A file SQLite reports as corrupt, or one with a row whose value cannot be
// read as its type, is salvaged: the rows it can still read are copied into
// a new file and the old one is moved aside. Any other trouble (no space,
// I/O, permissions, a read-only folder, a lock held by another process)
// leaves the file as it is: its rows are read when they can be, the game
// runs on in memory, and the store retries.
//
// Thread-safe: it is the one object the host's thread may write as well.
class SettingsStore {
public:
    enum class Type { Int, Bool, Float, Double, String };

    // The process-wide store, opened on the writable path on first use.
    static SettingsStore* getInstance();
    // Closes the instance (flushing it) so the next getInstance reopens it,
    // e.g. after the writable path changed in a test.
    static void destroyInstance();
    // The director's end-of-frame step: hands the instance's changes of the
    // frame to its writer (nothing when no instance was opened).
    static void frameEnded();
    // Waits until the instance's writer has written every frame handed to
    // it (nothing when no instance is open): a test steps frames as if the
    // disk answered at once.
    static void frameWritten();
    // Between two frames: hands over what work given to `whenWritten` waits
    // on and waits until it is written (nothing when no instance is open or
    // no work waits), so the work runs in the frame that follows: for a host
    // whose frames run faster than the disk answers (headless scripts),
    // where a phone's frame would give the disk its time.
    static void workWritten();
    // Whether each frame waits for its own commit before the next starts (the
    // crash test's counting runs, which end the process after its Nth
    // commit): a host that commits from a thread of its own waits for that
    // work where it hands it over, so the Nth commit is the same state on
    // every run.
    static bool commitsInStep();
    // A count that rises whenever a value of any store may have changed (a
    // set, a removal, a merge of the file's rows, a durable write) and when
    // a store opens or closes: what is worked out from stored values can be
    // kept while it stays the same.
    static uint64_t changeCount();

    // Opens `path` (created when missing).
    explicit SettingsStore(const std::string& path);
    ~SettingsStore();

    // A read of another type than the key's converts: a bool is 1/0 and any
    // non-zero number is true; a real read as an integer truncates toward zero
    // (clamped to the int32 range); a string counts only when it holds one
    // number ("12", " 2.5 ") or, for bools, "true"/"false", else `def`
    // answers; a number read as a string gives its shortest text ("2.5", "42"),
    // a bool "true"/"false". A number past the range of the type read (an int
    // row of 99999999999, a real past the float range read as a float) reads
    // as the nearest value of that type, logged once per key with both
    // values; the row stays in the file as stored until the key is written.
    int32_t getIntegerForKey(const std::string& key, int32_t def = 0) const;
    bool getBoolForKey(const std::string& key, bool def = false) const;
    float getFloatForKey(const std::string& key, float def = 0) const;
    double getDoubleForKey(const std::string& key, double def = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& def = "") const;

    void setIntegerForKey(const std::string& key, int32_t value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    // The type the key's value is stored as; empty when it is absent.
    std::optional<Type> typeOf(const std::string& key) const;
    void deleteValueForKey(const std::string& key);

    // Takes one from the integer `key` when it is above 0, as one step under
    // the store's lock, so a change another thread makes in between is never
    // lost; whether there was one to take.
    bool takeOne(const std::string& key);
    // For the host's thread: adds `delta` to the integer `key` (or sets the
    // bool) and commits that change alone, at once, in a transaction of its
    // own over what the file holds for the key. Nothing the game changed in
    // its frame meanwhile, of this key or any other, becomes durable with it.
    // A frame's commit taken before it and not yet written gets the change
    // too, so no later commit writes the key back below it. False (logged), and nothing changes,
    // when it cannot be made durable.
    bool addIntegerDurably(const std::string& key, int32_t delta);
    bool setBoolDurably(const std::string& key, bool value);

    // Commits pending changes durably at once and waits for it (on the
    // calling thread while the writer is idle); returns false (and logs) when
    // they are not durable, keeping them pending. A store that cannot be
    // written tries to open its file again first.
    bool flush();
    // As flush, but the commit runs on the writer thread while the caller
    // waits: for the game thread between frames (a script's own writes),
    // which then makes no sync of its own.
    bool flushOnWriter();
    // Runs `then` on the game thread (posted to the GameThreadQueue, so at a
    // later frame's start) once the changes made so far are committed, or
    // tried as a flush does: where the game credits goods and then tells a
    // host, the host hears of it only once the commit carrying them is
    // durable, and the game thread never waits on the disk. Nothing is handed
    // over by the call: the changes go with the rest of the frame's at its
    // end (or at a flush), so a commit never holds part of a frame (a claim's
    // goods without its clearing, or the reverse). `then` must hold what it
    // needs (no node that may be gone by then). Work still waiting when the
    // store is destroyed is dropped.
    void whenWritten(std::function<void()> then);
    // The end-of-frame commit, waited for: as flushOnWriter (the game thread
    // makes no sync of its own), but a store that cannot be written retries
    // its file only every so many frames (doubling up to 30 s), or at once
    // while work given to `whenWritten` waits.
    bool commitFrame();
    // The end-of-frame commit handed to the writer without waiting: the
    // frame's changes as they stand now are written together, or, when a
    // later frame end or flush comes first, with that one's.
    void queueFrame();
    // Waits until everything handed to the writer is written; whether the
    // last commit was durable (true when nothing was handed over).
    bool waitUntilWritten();
    // Whether the file is open for writing (false: running on in memory).
    bool isWritable() const;
    // False while a file stands at the path whose rows could not be read (no
    // permission, another process's lock): what the store holds then is not
    // the player's progress. A flush tries the file again.
    bool isReadable() const;
    // Why the file cannot be written (None while it can): its folder or
    // file may not be written by the game (a permission, a read-only file
    // system), the file system is full, or another cause (a lock, I/O).
    enum class WriteFault { None, ReadOnly, NoSpace, Other };
    WriteFault writeFault() const;
    // Whether the file was found damaged when opened and salvaged without
    // every row read (the damaged file is kept beside it, "<path>.corrupt-N"):
    // some stored progress may be gone, which the player should be told.
    bool salvageMayHaveLostRows() const;
    // Whether that salvage could read no row at all (an empty file, one that
    // is no database): the stored progress is gone.
    bool salvageKeptNoRows() const;
    // Changes not yet committed.
    std::size_t pendingChanges() const;
    const std::string& path() const;
    std::size_t size() const;

private:
    // Whether work given to `whenWritten` waits for a hand-over.
    bool workWaits() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
