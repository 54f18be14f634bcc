#include "model/command_codec.hpp"

namespace tarnwell {

template <>
WorkoutActivityCommand read<WorkoutActivityCommand>(platform::json::ObjectReader& r) {
    return platform::json::readObject<WorkoutActivityCommand>(r);
}

void write(platform::json::Writer& w, const WorkoutActivityCommand& c) {
    w.beginObject();
    w.key("action").string(platform::rawValue(c.action));
    w.key("draftFingerprint").string(c.draftFingerprint);
    w.key("editorID").string(c.editorID.uuidText().view());
    w.key("exerciseID").string(c.exerciseID.uuidText().view());
    w.key("ownerID").string(c.ownerID);
    if (c.restDeadline) w.key("restDeadline").number(c.restDeadline->secondsSinceReferenceDate);
    w.key("revisionID").string(c.revisionID.uuidText().view());
    w.key("scopeID").string(c.scopeID.uuidText().view());
    if (c.setID) w.key("setID").string(c.setID->uuidText().view());
    w.endObject();
}

}  // namespace tarnwell
