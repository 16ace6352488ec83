#pragma once
// JSON documents in the layout of nlohmann::json's dump(2), written a part at a
// time: a document of the largest set holds tens of thousands of objects, which one
// tree of values would make, copy and free one by one. Each element of a document's
// long array is a tree of its own, dumped by the library; here only the array
// around them is written, as dump(2) writes an array.
#include <string>

#include <nlohmann/json.hpp>

namespace teeward::reports {

using Json = nlohmann::ordered_json;  // the members in the order given

// The elements of an array whose "[" out ends with, the array standing `depth`
// levels deep in its document (0: the array is the document).
class JsonArrayWriter {
public:
    JsonArrayWriter(std::string& out, int depth) : out_(out), depth_(depth) {}

    void element(const Json& value);
    // The "]" that closes the array.
    void finish();

private:
    std::string& out_;
    int depth_;
    bool empty_ = true;
};

}  // namespace teeward::reports
