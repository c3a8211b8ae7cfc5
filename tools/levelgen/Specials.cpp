/*
 * Turns plain bubbles of an already shaped grid into the special kinds a level plan lists, then
 * verifies the result. Place handles the kinds in plan order; for each it builds a new Ctx, whose
 * shuffled candidate cells the placers filter by depth, spacing and colour before overwriting a
 * cell's type or overlay. Kinds placed earlier claim cells first, and the shared random generator
 * advances with the draws, so reordering kinds or draws changes the level a seed gives. Placers
 * stop quietly when candidates run out, so fewer specials than requested may appear. Check only
 * reads the grid and plan, and is meaningful once placement is done.
 */
#include "Specials.h"

#include <algorithm>

#include "Ids.h"
#include "LevelDesigner.h"

namespace levelgen {
namespace {

// Both fixed colours and random-colour ids count as plain. An overlay disqualifies the cell, which
// keeps later kinds from replacing the bubble underneath it.
bool IsPlain(const Cell& c) {
    return c.used && c.subType == ids::SUB_NONE && (ids::IsNormalID(c.typeID) || (ids::RandomIndex(c.typeID) >= 0));
}

bool IsLock(int id) { return ids::IsLockID(id); }
bool IsChain(int id) { return ids::IsChainID(id); }

// Orientation of a lock: 0 for 0 deg, 1 for -60 deg, 2 for +60 deg.
int LockOrientation(int id) {
    // The design is ignored: a match in any of them yields its orientation, and -1 means the id is
    // not a lock.
    for (const auto& design : ids::LOCKS)
        for (int o = 0; o < 3; ++o)
            if (design[size_t(o)] == id) return o;
    return -1;
}

// One step along a lock's line: side 0 is left / upper left / upper right, side 1 the other way.
CellPos Step(CellPos p, int orientation, int side) {
    // Shifted rows change which column lies diagonally above or below. From x = 4, upper left is x
    // = 3 in an unshifted row but x = 4 in a shifted one, so the offset must be worked out again
    // at every step.
    int s = Grid::Shifted(p.y) ? 1 : 0;
    switch (orientation * 2 + side) {
        case 0: return {p.x - 1, p.y};
        case 1: return {p.x + 1, p.y};
        case 2: return {p.x + s - 1, p.y + 1};
        case 3: return {p.x + s, p.y - 1};
        case 4: return {p.x + s, p.y + 1};
        default: return {p.x + s - 1, p.y - 1};
    }
}

// The chain links a lock collects on one side.
bool Accepts(int orientation, int side, int id) {
    // The two sides share the middle link but have their own end links, so an end placed on the
    // wrong side is not accepted.
    int end = side == 0 ? ids::CHAIN_END_FIRST[size_t(orientation)] : ids::CHAIN_END_SECOND[size_t(orientation)];
    return id == ids::CHAIN_MIDDLE[size_t(orientation)] || id == end;
}

// Working state for placing one kind. The grid and generator are references to the designer's own,
// while depth is a copy taken before the first placement, so a placer's changes do not shift the
// depths it filters by.
struct Ctx {
    Grid& grid;
    Rng& rng;
    const LevelPlan& plan;
    std::vector<int> depth;
    bool intro;

    int Depth(CellPos p) const { return depth[size_t(p.y * Grid::COLUMNS + p.x)]; }
    // Depends on the order in which NeighbourCells returns its entries: only 4 and 5 are tested,
    // so reordering them there would change which cells count as open.
    bool Exposed(CellPos p) const {
        auto n = Grid::NeighbourCells(p);
        return !grid.Used(n[4].x, n[4].y) && !grid.Used(n[5].x, n[5].y);
    }

    // Plain cells within the depth range, not in the top row, shuffled.
    std::vector<CellPos> Cells(int minDepth, int maxDepth) {
        std::vector<CellPos> out;
        for (CellPos p : grid.UsedCells()) {
            int dp = Depth(p);
            if (IsPlain(grid.at(p)) && p.y != grid.top() && dp >= minDepth && dp <= maxDepth) out.push_back(p);
        }
        // Shuffling lets callers simply take cells from the front for a random choice. It costs
        // one draw per cell beyond the first, however few are used, and the list is a snapshot
        // that later grid changes do not update.
        rng.Shuffle(out);
        return out;
    }

    // The introducing level gets a fixed number and consumes no draw; other levels draw from lo to
    // hi inclusive.
    int Count(int introCount, int lo, int hi) { return intro ? introCount : rng.Range(lo, hi); }

    void Set(CellPos p, int typeID) { grid.at(p).typeID = typeID; }
};

void PlacePower(Ctx& c, int power) {
    int n = c.Count(3, 1, 2);
    for (CellPos p : c.Cells(1, 3)) {
        if (n <= 0) break;
        // Rejecting cells beside the same power keeps two of them from touching. The grid is read
        // live, so those placed earlier in this loop count too.
        bool near = false;
        for (CellPos q : c.grid.Neighbours(p)) near = near || (c.grid.at(q).used && c.grid.at(q).typeID == power);
        if (near) continue;
        c.Set(p, power);
        --n;
    }
}

void PlaceMetal(Ctx& c) {
    if (c.intro || c.rng.Chance(0.5)) {
        // A bar across a middle row: the bubbles under it must be dropped, not matched.
        int row = c.rng.Range(c.grid.rows() / 3, std::max(c.grid.rows() / 3, c.grid.rows() * 2 / 3));
        // The length is drawn first because it limits the start: a bar of 5 starts at 0 to 5, so
        // it ends at column 9 at the latest.
        int len = c.Count(5, 3, 5), start = c.rng.Range(0, 10 - len), placed = 0;
        for (int x = start; x < start + len; ++x)
            if (c.grid.Valid(x, row) && IsPlain(c.grid.at(x, row)) && row != c.grid.top()) {
                c.Set({x, row}, ids::METAL);
                ++placed;
            }
        // Gaps and special cells can leave the bar with fewer than two pieces. In that case the
        // scatter below runs as well, and a lone piece already set stays.
        if (placed >= 2) return;
    }
    int n = c.rng.Range(2, 5);
    for (CellPos p : c.Cells(1, 99))
        if (n-- > 0) c.Set(p, ids::METAL);
}

void PlaceFrozen(Ctx& c) {
    int groups = c.Count(3, 1, 3);
    for (CellPos p : c.Cells(1, 5)) {
        if (groups-- <= 0) break;
        int size = c.rng.Range(2, 4);
        std::vector<CellPos> g = {p};
        c.Set(p, ids::FROZEN);
        // Grows the patch outward from its seed, breadth first. The loop uses an index because g
        // gets longer while it is walked. Neighbours are not checked for depth, so a patch may
        // reach past the range its seed came from, and a hemmed-in one stays below its drawn size.
        for (size_t i = 0; i < g.size() && int(g.size()) < size; ++i)
            for (CellPos n : c.grid.Neighbours(g[i]))
                if (int(g.size()) < size && IsPlain(c.grid.at(n)) && n.y != c.grid.top()) {
                    c.Set(n, ids::FROZEN);
                    g.push_back(n);
                }
    }
}

// Takes cells of depth 1 that are also exposed. The kinds list must not be empty, since Pick would
// then index an empty vector.
void PlaceOnEdge(Ctx& c, int count, const std::vector<int>& kinds) {
    for (CellPos p : c.Cells(1, 1)) {
        if (count <= 0) break;
        if (!c.Exposed(p)) continue;
        bool near = false;  // keep them apart so the edge stays open between them
        for (CellPos q : c.grid.Neighbours(p)) near = near || (c.grid.at(q).used && Blocks(c.grid.at(q).typeID));
        if (near) continue;
        c.Set(p, c.rng.Pick(kinds));
        --count;
    }
}

void PlaceBumpers(Ctx& c) {
    std::vector<int> kinds;
    // With bumpers introduced at level 41, levels 41 and 42 use a single kind; from 43 on all
    // designs are in the draw.
    if (c.plan.level < FirstLevel(Feature::Bumper) + 2) kinds = {ids::BUMPERS[0][0]};
    else
        for (const auto& design : ids::BUMPERS)
            for (int b : design) kinds.push_back(b);
    PlaceOnEdge(c, c.Count(3, 1, 3), kinds);
}

void PlaceLocks(Ctx& c) {
    int lines = c.Count(1, 1, 2);
    // Locks start at level 61, so levels 61 to 63 keep design 0. The orientation is fixed at 0 on
    // level 61 alone.
    int design = c.plan.level < FirstLevel(Feature::Lock) + 3 ? 0 : c.rng.Range(0, 2);
    for (CellPos lock : c.Cells(1, 99)) {
        if (lines <= 0) break;
        int o = c.plan.level == FirstLevel(Feature::Lock) ? 0 : c.rng.Range(0, 2);
        std::vector<CellPos> side[2];
        bool ok = lock.y >= 1;
        // Both sides are measured before anything is written, so a rejected lock leaves the grid
        // untouched. A side stops at the first cell that is off the board, not plain or in row 0,
        // and needs at least one link; a drawn length of 3 may therefore end up as 1.
        for (int s = 0; s < 2 && ok; ++s) {
            int len = c.rng.Range(1, 3);
            CellPos p = lock;
            for (int i = 0; i < len; ++i) {
                p = Step(p, o, s);
                if (!c.grid.Valid(p) || !IsPlain(c.grid.at(p)) || p.y < 1) break;
                side[s].push_back(p);
            }
            ok = !side[s].empty();
        }
        if (!ok) continue;
        Cell& l = c.grid.at(lock);
        // The colour has to be saved before the type is overwritten. Check demands a normal or
        // random colour in dataValue for locks and chains alike.
        l.dataValue = l.typeID;
        l.typeID = ids::LOCKS[size_t(design)][size_t(o)];
        for (int s = 0; s < 2; ++s)
            for (size_t i = 0; i < side[s].size(); ++i) {
                Cell& ch = c.grid.at(side[s][i]);
                ch.dataValue = ch.typeID;
                // The outermost link gets the end piece: three links become middle, middle, end,
                // and a single link is just the end.
                bool last = i + 1 == side[s].size();
                int end = s == 0 ? ids::CHAIN_END_FIRST[size_t(o)] : ids::CHAIN_END_SECOND[size_t(o)];
                ch.typeID = last ? end : ids::CHAIN_MIDDLE[size_t(o)];
            }
        --lines;
    }
}

// Sets only the overlay, so the bubble keeps its colour. An empty colours list accepts any plain
// cell; otherwise the cell's type id itself must be in the list, the same comparison Check makes
// for lantern fills.
void PlaceOverlay(Ctx& c, int overlay, int count, const std::vector<int>& colours) {
    for (CellPos p : c.Cells(1, 6)) {
        if (count <= 0) break;
        int id = c.grid.at(p).typeID;
        if (!colours.empty() && std::find(colours.begin(), colours.end(), id) == colours.end()) continue;
        c.grid.at(p).subType = overlay;
        --count;
    }
}

void PlaceDeath(Ctx& c) {
    int n = c.Count(2, 1, 2);
    for (CellPos p : c.Cells(2, 99)) {
        if (n <= 0) break;
        // Never on the open edge: the player can always drop it instead of touching it.
        if (c.Exposed(p)) continue;
        bool near = false;
        for (CellPos q : c.grid.Neighbours(p)) near = near || (c.grid.at(q).used && c.grid.at(q).typeID == ids::DEATH);
        if (near) continue;
        c.Set(p, ids::DEATH);
        --n;
    }
}

void PlaceCannons(Ctx& c, LevelData& data) {
    int n = c.Count(1, 1, 2);
    int k = 0;
    for (CellPos p : c.Cells(1, 4)) {
        if (k >= n) break;
        // The index k ties the bubble to its settings: type CANNON_FIRST + k goes with
        // data.cannons[k], so both must advance together.
        c.Set(p, ids::CANNON_FIRST + k);
        CannonEntry& e = data.cannons[size_t(k)];
        e.range = 3;
        // Higher difficulty lowers the value, never below 3. Difficulty 0.5 gives 6 - 1 = 5, plus
        // 0 or 1; difficulty 1.0 gives 3 or 4.
        e.freq = std::max(3, 6 - int(c.plan.difficulty * 3) + c.rng.Range(0, 1));
        e.colours = c.plan.colours;
        ++k;
    }
}

// Applies no spacing or exposure rule, so neighbouring cells may both be chosen. As in
// PlaceOnEdge, kinds must not be empty.
void PlaceSimple(Ctx& c, int count, int minDepth, int maxDepth, const std::vector<int>& kinds) {
    for (CellPos p : c.Cells(minDepth, maxDepth))
        if (count-- > 0) c.Set(p, c.rng.Pick(kinds));
}

}  // namespace

void Specials::Place(LevelDesigner& d) {
    for (Feature f : d.plan_.kinds) {
        // Rebuilt for each kind so that depths are measured on the grid as the previous kinds left
        // it.
        Ctx c{d.grid_, d.rng_, d.plan_, ReachDepth(d.grid_), FirstLevel(f) == d.level_};
        std::vector<int> lanternColours;
        for (int l = 0; l < LANTERN_COUNT; ++l)
            if (d.plan_.lantern[l]) lanternColours.push_back(LANTERN_COLOUR[l]);
        switch (f) {
            case Feature::FireBubble: PlacePower(c, ids::FIRE); break;
            case Feature::VineBubble: PlacePower(c, ids::VINE); break;
            case Feature::WaterBubble: PlacePower(c, ids::WATER); break;
            case Feature::SunBubble: PlacePower(c, ids::SUN); break;
            case Feature::Metal: PlaceMetal(c); break;
            case Feature::Frozen: PlaceFrozen(c); break;
            case Feature::Spike: PlaceOnEdge(c, c.Count(4, 2, 3), {ids::SPIKE}); break;
            case Feature::Bumper: PlaceBumpers(c); break;
            case Feature::Question: {
                int n = c.Count(5, 2, 4);
                for (CellPos p : c.Cells(1, 5))
                    if (n > 0 && ids::IsNormalID(c.grid.at(p).typeID)) {
                        c.Set(p, ids::QUESTION);
                        --n;
                    }
                break;
            }
            case Feature::Lock: PlaceLocks(c); break;
            case Feature::Zaviruz: PlaceOverlay(c, ids::SUB_ZAVIRUZ, c.Count(2, 1, 2), {}); break;
            case Feature::Plus: PlaceOverlay(c, ids::SUB_PLUS, c.Count(3, 1, 2), {}); break;
            case Feature::Death: PlaceDeath(c); break;
            case Feature::LanternFill:
                if (!lanternColours.empty()) PlaceOverlay(c, ids::SUB_LANTERN_FILL, c.Count(3, 1, 2), lanternColours);
                break;
            case Feature::Cloud: break;  // the islands are part of the grid's shape
            case Feature::Smoke: PlaceSimple(c, c.Count(3, 1, 3), 1, 3, {ids::SMOKES.begin(), ids::SMOKES.end()}); break;
            case Feature::Cannon: PlaceCannons(c, d.data_); break;
            case Feature::Gift: PlaceSimple(c, c.Count(3, 1, 2), 1, 3, {65, 66, 67, 68}); break;
            case Feature::LanternDrain:
                if (!lanternColours.empty()) PlaceSimple(c, c.Count(2, 1, 2), 1, 4, {ids::LANTERN_DRAIN});
                break;
            // The remaining features place no cells here.
            default: break;
        }
    }
}

// Stops at the first broken rule and describes it in why, which is left untouched on success.
bool Specials::Check(const LevelDesigner& d, std::string& why) {
    const Grid& g = d.grid_;
    // Every chain link belongs to the line of a lock, walked the way the board walks it.
    std::vector<CellPos> collected;
    for (CellPos p : g.UsedCells()) {
        int o = LockOrientation(g.at(p).typeID);
        if (o < 0) continue;
        for (int s = 0; s < 2; ++s) {
            CellPos q = p;
            for (;;) {
                q = Step(q, o, s);
                // Diagonal walks downward stop before row 0, matching PlaceLocks, which puts no
                // link there. A link in row 0 reached only that way is reported as unheld.
                bool down = (o == 1 && s == 1) || (o == 2 && s == 1);
                if (!g.Valid(q) || (down && q.y < 1) || !g.at(q).used || !Accepts(o, s, g.at(q).typeID)) break;
                collected.push_back(q);
            }
        }
    }
    // Needs a second pass, because a chain link can come up in the cell list before the lock that
    // holds it.
    for (CellPos p : g.UsedCells()) {
        const Cell& c = g.at(p);
        if (IsChain(c.typeID) && std::find(collected.begin(), collected.end(), p) == collected.end())
            return why = "a chain link no lock holds", false;
        if ((IsChain(c.typeID) || IsLock(c.typeID)) && !ids::IsNormalID(c.dataValue) && ids::RandomIndex(c.dataValue) < 0)
            return why = "a lock or chain without an inner colour", false;
        if (c.subType == ids::SUB_LANTERN_FILL) {
            bool ok = false;
            for (int l = 0; l < LANTERN_COUNT; ++l) ok = ok || (d.plan_.lantern[l] && LANTERN_COLOUR[l] == c.typeID);
            if (!ok) return why = "a lantern fill without its lantern", false;
        }
        if (c.typeID == ids::LANTERN_DRAIN) {
            bool any = false;
            for (bool on : d.plan_.lantern) any = any || on;
            if (!any) return why = "a lantern drain in a level without lanterns", false;
        }
    }
    return true;
}

}  // namespace levelgen
