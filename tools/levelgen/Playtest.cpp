/*
 * Estimates how a level plays by simulating it throw by throw with a seeded random source. Load
 * turns the bubble records into a flat Board with open rows below, then Playtest loops: Targets
 * lists the cells a bubble can land in, Throw resolves each candidate on a copy of the board, and
 * the best one is played on the real board. Cannons then fire and the queue of two bubbles
 * advances. The random draws share one generator, so adding or reordering a draw changes the
 * result for the same seed.
 */
#include "Playtest.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "Ids.h"
#include "Rng.h"

namespace levelgen {
namespace {

constexpr int COLS = 12;
constexpr int BELOW = 8;  // rows kept under the level's grid for bubbles the player adds (even: rows keep their shift)
constexpr int EMPTY = -1;

bool IsLock(int id) { return ids::IsLockID(id); }
bool IsChain(int id) { return ids::IsChainID(id); }
bool IsPower(int id) { return ids::IsPowerID(id); }
// Guards the ring around a power bubble: metal and death bubbles are not popped there, though they
// can still fall in the drop check.
bool Poppable(int id) { return id != ids::METAL && id != ids::DEATH; }

// Copied whole for every trial throw. Cells sit in flat vectors indexed y * COLS + x, with row 0
// at the bottom. Copies share the chain lists through the pointer, so the vector behind it must
// outlive them all; Throw only reads it.
struct Board {
    int rows = 0;
    // data is the colour a lock matches by or a chain link turns into, or ids::QUESTION for a
    // bubble whose colour is redrawn after throws.
    std::vector<int> id, sub, data;
    const std::vector<std::vector<int>>* chains = nullptr;  // per cell of a lock: the chain cells it holds
    int kits = 0, moves = 0;
    int cannonFreq[6] = {};
    std::vector<int> cannonColours[6];
    std::vector<int> colours;

    int At(int x, int y) const { return Valid(x, y) ? y * COLS + x : -1; }
    // Odd rows have 11 cells, so x = 11 is refused there and that slot in the vectors stays EMPTY.
    bool Valid(int x, int y) const { return y >= 0 && y < rows && x >= 0 && x < ((y & 1) ? COLS - 1 : COLS); }
    std::vector<int> Neighbours(int c) const {
        // s follows the half-cell shift of odd rows: (4, 2) touches (3, 3) and (4, 3) above it,
        // while (4, 3) touches (4, 4) and (5, 4).
        int x = c % COLS, y = c / COLS, s = (y & 1) ? 1 : 0;
        std::vector<int> out;
        const int d[6][2] = {{-1, 0}, {s - 1, 1}, {s, 1}, {1, 0}, {s, -1}, {s - 1, -1}};
        for (const auto& o : d) {
            int n = At(x + o[0], y + o[1]);
            if (n >= 0) out.push_back(n);
        }
        return out;
    }
};

int Pick(Rng& rng, const std::vector<int>& v) { return v.empty() ? 0 : v[size_t(rng.Range(0, int(v.size()) - 1))]; }

Board Load(const LevelData& level, Rng& rng, std::vector<std::vector<int>>& chains) {
    Board b;
    int top = 0;
    for (const BubbleRecord& r : level.bubbles) top = std::max(top, r.y);
    b.rows = top + 1 + BELOW;
    b.id.assign(size_t(b.rows * COLS), EMPTY);
    b.sub.assign(b.id.size(), 0);
    b.data.assign(b.id.size(), -1);
    chains.assign(b.id.size(), {});
    b.chains = &chains;
    // A random identifier becomes one pick from its list. Every bubble draws for itself, so two
    // bubbles with the same identifier can get different colours.
    auto resolve = [&](int v) {
        for (size_t i = 0; i < ids::RANDOM_RANGE.size(); ++i)
            if (ids::RANDOM_RANGE[i] == v) return Pick(rng, level.randomLists[i]);
        return v;
    };
    for (const BubbleRecord& r : level.bubbles) {
        int c = b.At(r.x, r.y + BELOW);
        b.id[size_t(c)] = resolve(r.typeID);
        b.sub[size_t(c)] = r.subType;
        b.data[size_t(c)] = resolve(r.dataValue);
        // The bubble is stored as a plain colour so that it can match; the mark in data is what
        // lets Throw find it again.
        if (r.typeID == ids::QUESTION) b.id[size_t(c)] = rng.Range(0, 3), b.data[size_t(c)] = ids::QUESTION;
        b.kits += r.subType == ids::SUB_KIT ? 1 : 0;
    }
    // A lock holds the chain links along its row or diagonal (both sides, until the line breaks).
    for (size_t c = 0; c < b.id.size(); ++c) {
        if (!IsLock(b.id[c])) continue;
        for (int n : b.Neighbours(int(c)))
            if (IsChain(b.id[size_t(n)])) {
                int dx = n % COLS - int(c) % COLS, dy = n / COLS - int(c) / COLS;
                std::vector<int> line = {n};
                for (int k = 0; k < 12 && !line.empty(); ++k) {
                    int last = line.back();
                    int next = -1;
                    // On a diagonal the column step changes with the row's parity, so there only
                    // the row direction is compared. Within a row the column step must match too,
                    // or the line would turn back.
                    for (int m : b.Neighbours(last))
                        if (m / COLS - last / COLS == dy && IsChain(b.id[size_t(m)]) &&
                            std::find(line.begin(), line.end(), m) == line.end() && m != int(c) &&
                            (dy != 0 || m % COLS - last % COLS == dx))
                            next = m;
                    if (next < 0) break;
                    line.push_back(next);
                }
                chains[c].insert(chains[c].end(), line.begin(), line.end());
            }
    }
    b.moves = level.moves;
    for (int k = 0; k < 6; ++k) {
        b.cannonFreq[k] = level.cannons[size_t(k)].freq;
        b.cannonColours[k] = level.cannons[size_t(k)].colours;
    }
    return b;
}

// One entry per bubble, so a pick is weighted by what is left: with 6 bubbles of one colour and 2
// of another, the first comes up 3 times in 4.
std::vector<int> QueueColours(const Board& b) {
    std::vector<int> v;
    for (size_t c = 0; c < b.id.size(); ++c) {
        if (ids::IsNormalID(b.id[c])) v.push_back(b.id[c]);
        else if (IsLock(b.id[c]) && ids::IsNormalID(b.data[c])) v.push_back(b.data[c]);
    }
    return v;
}

struct Outcome {
    int popped = 0, dropped = 0, kits = 0;
    bool lost = false;
};

// Puts a bubble of colour c into cell and resolves the throw on b.
Outcome Throw(Board& b, int cell, int colour, Rng& rng) {
    Outcome o;
    b.id[size_t(cell)] = colour;
    b.sub[size_t(cell)] = 0;
    std::vector<int> pop;
    auto add = [&](int c) {
        if (std::find(pop.begin(), pop.end(), c) == pop.end()) pop.push_back(c);
    };
    for (int n : b.Neighbours(cell)) {
        int id = b.id[size_t(n)];
        // Leaves before the kits are subtracted; the caller discards the trial or ends the game.
        if (id == ids::DEATH) return o.lost = true, o;
        if (id == ids::SPIKE) add(cell);
        if (id == ids::CLOUD || id == ids::LANTERN_DRAIN || (id >= 72 && id <= 77)) add(n);
        if (IsPower(id)) {
            add(n);
            for (int m : b.Neighbours(n))
                if (b.id[size_t(m)] != EMPTY && Poppable(b.id[size_t(m)])) add(m);
        }
    }
    // The group of the thrown colour; a lock joins through its inner colour but passes nothing on.
    std::vector<int> group = {cell};
    std::vector<bool> seen(b.id.size(), false);
    seen[size_t(cell)] = true;
    for (size_t i = 0; i < group.size(); ++i) {
        if (IsLock(b.id[size_t(group[i])])) continue;
        for (int n : b.Neighbours(group[i])) {
            if (seen[size_t(n)]) continue;
            bool joins = b.id[size_t(n)] == colour || (IsLock(b.id[size_t(n)]) && b.data[size_t(n)] == colour);
            if (joins) seen[size_t(n)] = true, group.push_back(n);
        }
    }
    // The thrown bubble counts towards the three, so two joined matches are enough.
    if (group.size() >= 3)
        for (int g : group) add(g);
    // The list is complete by now, so bubbles that change colour below do not start further pops
    // in this throw.
    for (size_t i = 0; i < pop.size(); ++i) {
        int c = pop[i];
        if (b.id[size_t(c)] == ids::DEATH) continue;
        o.kits += b.sub[size_t(c)] == ids::SUB_KIT ? 1 : 0;
        if (b.sub[size_t(c)] == ids::SUB_ZAVIRUZ) b.moves -= 2;
        if (b.sub[size_t(c)] == ids::SUB_PLUS) b.moves += 2;
        // Popping a lock turns its links into their inner colour. Links popped earlier or already
        // freed are no longer chains and are skipped.
        for (int ch : (*b.chains)[size_t(c)])
            if (IsChain(b.id[size_t(ch)])) b.id[size_t(ch)] = b.data[size_t(ch)];
        int popper = b.id[size_t(c)];
        for (int n : b.Neighbours(c)) {
            if (b.id[size_t(n)] == ids::FROZEN && ids::IsNormalID(popper)) b.id[size_t(n)] = popper;
            if (b.id[size_t(n)] >= 65 && b.id[size_t(n)] <= 68) b.id[size_t(n)] = Pick(rng, b.colours);
        }
        b.id[size_t(c)] = EMPTY;
        b.sub[size_t(c)] = 0;
        ++o.popped;
    }
    // Without a pop no cell was emptied, so nothing can have lost its hold.
    if (o.popped > 0) {  // the drop check: what no longer hangs from the top row or a cloud falls
        std::vector<bool> hang(b.id.size(), false);
        std::deque<int> q;
        for (size_t c = 0; c < b.id.size(); ++c)
            if (b.id[c] != EMPTY && (int(c) / COLS == b.rows - 1 || b.id[c] == ids::CLOUD)) hang[c] = true, q.push_back(int(c));
        while (!q.empty()) {
            int c = q.front();
            q.pop_front();
            for (int n : b.Neighbours(c))
                if (b.id[size_t(n)] != EMPTY && !hang[size_t(n)]) hang[size_t(n)] = true, q.push_back(n);
        }
        for (size_t c = 0; c < b.id.size(); ++c)
            if (b.id[c] != EMPTY && !hang[c]) {
                // A fallen kit counts like a popped one, but falling bubbles leave the move count
                // alone.
                o.kits += b.sub[c] == ids::SUB_KIT ? 1 : 0;
                b.id[c] = EMPTY;
                b.sub[c] = 0;
                ++o.dropped;
            }
    }
    for (size_t c = 0; c < b.id.size(); ++c)
        if (b.data[c] == ids::QUESTION && b.id[c] != EMPTY) b.id[c] = rng.Range(0, 3);
    b.kits -= o.kits;
    return o;
}

// Cells a throw can reach: empty cells joined to the open space under the grid.
std::vector<int> Targets(const Board& b) {
    std::vector<bool> open(b.id.size(), false);
    std::deque<int> q;
    for (int x = 0; x < COLS; ++x) open[size_t(x)] = true, q.push_back(x);
    std::vector<int> out;
    while (!q.empty()) {
        int c = q.front();
        q.pop_front();
        // The top row holds a bubble by itself; elsewhere a landing cell needs an occupied
        // neighbour.
        bool touches = c / COLS == b.rows - 1, death = false;
        for (int n : b.Neighbours(c)) {
            if (b.id[size_t(n)] == EMPTY) {
                if (!open[size_t(n)]) open[size_t(n)] = true, q.push_back(n);
            } else {
                touches = true;
                death = death || b.id[size_t(n)] == ids::DEATH;
            }
        }
        if (touches && !death) out.push_back(c);
    }
    return out;
}

}  // namespace

PlayResult Playtest(const LevelData& level, uint64_t seed) {
    Rng rng(seed);
    std::vector<std::vector<int>> chains;
    Board b = Load(level, rng, chains);
    for (size_t c = 0; c < b.id.size(); ++c)
        if (ids::IsNormalID(b.id[c]) && std::find(b.colours.begin(), b.colours.end(), b.id[c]) == b.colours.end())
            b.colours.push_back(b.id[c]);
    int loaded = level.forcedFirst, waiting = level.forcedSecond;
    PlayResult r;
    while (b.moves > 0 && b.kits > 0) {
        double best = -1e18;
        int bestCell = -1, bestColour = loaded;
        // All candidates replay the same random draws, so they are compared on equal terms. The
        // real throw draws from rng instead, so its random colours can differ from the trial's.
        uint64_t probe = rng.Next();
        for (int cell : Targets(b))
            for (int colour : {loaded, waiting}) {
                Board trial = b;
                Rng tr(probe);
                Outcome o = Throw(trial, cell, colour, tr);
                if (o.lost) continue;
                // Kits outweigh the rest: popping 3 and dropping 2 scores 30 + 24 = 54, and one
                // kit among them makes it 1054.
                double v = 1000.0 * o.kits + 10.0 * o.popped + 12.0 * o.dropped;
                if (o.popped == 0) {  // no pop: build towards a group, low in the grid
                    // One matching neighbour gives 4, while the row term only breaks ties: with 18
                    // rows, row 8 adds 0.10 and row 9 adds 0.09.
                    for (int n : b.Neighbours(cell)) v += b.id[size_t(n)] == colour ? 4 : 0;
                    v += 0.01 * (b.rows - cell / COLS);
                }
                if (v > best) best = v, bestCell = cell, bestColour = colour;
            }
        if (bestCell < 0) break;  // nowhere safe to throw
        if (bestColour != loaded) std::swap(loaded, waiting);
        Outcome o = Throw(b, bestCell, loaded, rng);
        --b.moves;
        ++r.throws;
        if (o.lost) return r;
        // With a frequency of 3 a cannon fires after throws 3, 6 and 9. Its bubble takes the first
        // empty neighbour and is not resolved, so it pops nothing on arrival.
        for (int k = 0; k < 6; ++k)  // cannons fire into a free cell beside them
            if (b.cannonFreq[k] > 0 && r.throws % b.cannonFreq[k] == 0)
                for (size_t c = 0; c < b.id.size(); ++c)
                    if (b.id[c] == ids::CANNON_FIRST + k)
                        for (int n : b.Neighbours(int(c)))
                            if (b.id[size_t(n)] == EMPTY) {
                                b.id[size_t(n)] = Pick(rng, b.cannonColours[k]);
                                break;
                            }
        loaded = waiting;
        // Read after the throw and the cannons, so the next colour comes from the board as it now
        // stands; 0 is used when no colour is left.
        std::vector<int> q = QueueColours(b);
        waiting = q.empty() ? 0 : Pick(rng, q);
    }
    // Kits decide, not moves: taking the last kit with the last move wins, and a level without
    // kits is won with 0 throws.
    r.won = b.kits <= 0;
    return r;
}

}  // namespace levelgen
