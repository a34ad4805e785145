#include "content/content.h"

#include <map>

namespace zuno::sandbox {

namespace {
struct Node
{
    long long nodeId;
    const char *pageType;
    int pageId;
};

// Each flow maps the node just finished to the next step; node 0 is the start. The last
// step is followed by the end of the flow.
const std::map<int, std::vector<Node>> &flows()
{
    static const std::map<int, std::vector<Node>> defs{
        // Lower back relief: check in, move, learn.
        {1, {{10, "Assessment", 11}, {20, "Prescription", 41}, {30, "Prescription", 42}, {40, "Infographic", 1}}},
        // Neck relief: a shorter flow.
        {2, {{110, "Assessment", 6}, {120, "Prescription", 48}, {130, "Infographic", 2}}},
        // Ankle relief: a bilateral check (asked once: the flow takes one value) and a move without
        // a set duration.
        {3, {{210, "Assessment", 2}, {220, "Prescription", 54}, {230, "Infographic", 3}}},
    };
    return defs;
}
} // namespace

ReliefAnswer reliefNextPage(int reliefId, long long currentNode)
{
    const auto flow = flows().find(reliefId);
    if (flow == flows().end())
        return {ReliefLookup::unknownRelief, nullptr};
    const std::vector<Node> &nodes = flow->second;
    std::size_t next = 0;
    if (currentNode != 0) {
        while (next < nodes.size() && nodes[next].nodeId != currentNode)
            ++next;
        if (next == nodes.size())
            return {ReliefLookup::unknownNode, nullptr};
        ++next;
    }
    if (next == nodes.size())
        return {ReliefLookup::step, {{"node_id", nullptr}, {"page", nullptr}}};
    const Node &node = nodes[next];
    return {ReliefLookup::step, {{"node_id", node.nodeId}, {"page", {{"type", node.pageType}, {"id", node.pageId}}}}};
}

} // namespace zuno::sandbox
