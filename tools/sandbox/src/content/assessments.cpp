/*
 * Keeps the sample assessments, their series and their categories as constant tables and turns
 * them into the JSON the sandbox answers with. The tables refer to each other by number, so ids
 * must agree across all three. The toJson overloads build one object each, and the public
 * functions gather these into lists, look one up by id, or nest series inside categories. Media
 * names come from small helpers used both for the links in the JSON and for the list of media
 * names, which keeps the two in step. The tables do not change once built, so the functions can be
 * called in any order.
 */
#include "content/content.h"

#include <algorithm>
#include <optional>

namespace zuno::sandbox {

namespace {

// Position in the list matters as well as content: the choice's id and its image number are both
// derived from it, so reordering choices changes both.
struct Choice
{
    std::string description;
    // Sent as text and independent of position: the first deep squat choice has value "3" but id
    // 101.
    std::string value;
};

// Rows are filled in by position, so a field moved or inserted here needs the same change in the
// rows of definitions(). Swapping two of the neighbouring bools would still compile.
struct AssessmentDef
{
    // Must be unique: assessment() stops at the first match, and choice ids are computed from it.
    int id;
    std::string slug; // names its media: assessment-<slug>.jpg / .mp4 / -<n>.jpg
    std::string label;
    // Sent as it stands and also compared by hasChoiceImages(), so its exact spelling decides
    // whether choice images are linked and listed.
    std::string type;
    // Empty for an assessment outside a series; the JSON then carries null rather than dropping
    // the key.
    std::optional<int> seriesId;
    // Has to agree with the category table: rows of series 101 and 102 carry category 1, which
    // lists both, and rows of series 103 carry category 2.
    int categoryId;
    int subOrder; // 0: not sent
    bool bilateral;
    // This flag and the next one each control two things: the link in the JSON and the name in the
    // media list.
    bool hasThumbnail;
    bool hasVideo;
    // May contain the placeholder {side}, which is sent unreplaced; only bilateral rows use it.
    std::string question;
    // An empty text means the key is left out of the JSON.
    std::string directions;
    std::string description;
    std::vector<std::string> cues;
    std::vector<Choice> choices;
};

struct SeriesDef
{
    int id;
    std::string slug;
    std::string name;
    // Counts within a category, not over all series: 103 has order 1 again because it is the first
    // in category 2.
    int order;
    std::string description;
};

struct CategoryDef
{
    int id;
    std::string name;
    int order;
    // Each id must exist in series(), because seriesById() dereferences its search result
    // directly. The order here is the order of the nested list.
    std::vector<int> seriesIds;
};

// Built on the first call and kept until the program ends, so callers may hold references to rows.
// List order is the order assessments() sends.
const std::vector<AssessmentDef> &definitions()
{
    static const std::vector<AssessmentDef> defs{
        {1,
         "deep-squat",
         "Deep Squat",
         "Multiple Choice",
         101,
         1,
         1,
         false,
         false,
         true,
         "How deep can you squat with your heels down?",
         "Watch the demonstration, try the movement and pick what matches you.",
         "A deep squat shows how your ankles, knees and hips move together.",
         {"Feet shoulder-width apart.", "Reach your arms forward.", "Lower only as far as is comfortable."},
         {{"Hips below knees, heels down", "3"},
          {"Hips level with knees", "2"},
          {"Hips above knees or heels lift", "1"}}},
        {2,
         "ankle-mobility",
         "Ankle Mobility",
         "Video-Slider",
         101,
         1,
         2,
         true,
         false,
         true,
         "How far does your {side} knee travel past your toes?",
         "Slide until the video matches how far your knee goes.",
         "A knee-to-wall test of ankle bend, one side at a time.",
         {"Face a wall with one foot in front.", "Keep the heel on the floor.", "Push the knee forward over the toes."},
         {}},
        {3,
         "hip-rotation",
         "Hip Rotation",
         "Drop-down",
         101,
         1,
         3,
         true,
         true,
         true,
         "How far can your {side} hip rotate inwards?",
         "Open the picture that looks most like you.",
         "Seated hip rotation shows how freely each hip turns.",
         {"Sit tall on a chair.", "Keep your thigh still.", "Swing the foot out to the side."},
         {{"Limited", "1"}, {"Moderate", "2"}, {"Full", "3"}}},
        {4,
         "shoulder-flexion",
         "Shoulder Flexion",
         "Discrete slider",
         102,
         1,
         1,
         true,
         false,
         true,
         "How high can you raise your {side} arm?",
         "Move the slider to the picture that matches you.",
         "Raising the arm overhead shows the mobility of the shoulder.",
         {"Stand with your back against a wall.", "Keep the elbow straight.", "Do not arch your lower back."},
         {{"Below shoulder height", "1"},
          {"Shoulder height", "2"},
          {"Above the head with a bent elbow", "3"},
          {"Straight overhead", "4"}}},
        {5,
         "thoracic-rotation",
         "Thoracic Rotation",
         "Multiple Choice",
         102,
         1,
         2,
         true,
         false,
         false,
         "How far can you rotate your upper back?",
         "",
         "Seated rotation shows how your upper back turns to each side.",
         {"Sit with a ball between your knees.", "Cross your arms over your chest.", "Turn from the upper back."},
         {{"Less than a quarter turn", "1"}, {"About a quarter turn", "2"}, {"More than a quarter turn", "3"}}},
        {6,
         "neck-rotation",
         "Neck Rotation",
         "Drop-down",
         102,
         1,
         3,
         false,
         false,
         false,
         "How far can you turn your head?",
         "",
         "Turning the head shows the mobility of the neck.",
         {"Sit tall and relax your shoulders.", "Turn your head slowly.", "Stop before any pain."},
         {{"Chin short of the collarbone", "1"}, {"Chin over the collarbone", "2"}, {"Chin over the shoulder", "3"}}},
        {7,
         "single-leg-balance",
         "Single-Leg Balance",
         "Multiple Choice",
         103,
         2,
         1,
         true,
         true,
         true,
         "How long can you balance on your {side} leg?",
         "Try it with your eyes open, then choose.",
         "Standing on one leg shows the stability of the ankle, knee and hip.",
         {"Stand near a wall for safety.", "Lift one foot off the floor.", "Count the seconds you stay steady."},
         {{"Under 10 seconds", "1"}, {"10 to 30 seconds", "2"}, {"Over 30 seconds", "3"}}},
        {8,
         "plank-hold",
         "Plank Hold",
         "Discrete slider",
         103,
         2,
         2,
         false,
         false,
         true,
         "How long can you hold a forearm plank?",
         "Move the slider to the time you can hold.",
         "A forearm plank shows the endurance of the trunk muscles.",
         {"Elbows under shoulders.", "Keep a straight line from head to heels.", "Stop when your hips sag."},
         {{"Under 15 seconds", "1"}, {"15 to 30 seconds", "2"}, {"30 to 60 seconds", "3"}, {"Over a minute", "4"}}},
        {9,
         "bird-dog",
         "Bird Dog Control",
         "Drop-down",
         103,
         2,
         3,
         false,
         false,
         false,
         "How steady are you in a bird dog?",
         "",
         "Reaching an arm and the opposite leg shows control of the trunk.",
         {"Start on hands and knees.", "Reach one arm and the opposite leg.", "Keep your back level."},
         {{"I lose my balance", "1"}, {"Some wobble", "2"}, {"Steady and level", "3"}}},
        {10,
         "toe-touch",
         "Toe Touch",
         "Video-Slider",
         std::nullopt,
         3,
         0,
         false,
         true,
         true,
         "How far can you reach towards your toes?",
         "Slide until the video matches your reach.",
         "A standing toe touch shows the flexibility of the back of the legs.",
         {"Stand with feet together.", "Keep your knees straight.", "Reach down slowly and breathe out."},
         {}},
        {11,
         "lower-back-comfort",
         "Lower Back Comfort",
         "Discrete slider",
         std::nullopt,
         3,
         0,
         false,
         true,
         false,
         "How does your lower back feel today?",
         "",
         "A quick check-in on discomfort in the lower back.",
         {"Think about the last 24 hours.", "Include sitting, standing and walking."},
         {{"No discomfort", "0"}, {"Mild", "1"}, {"Moderate", "2"}, {"Strong", "3"}, {"Severe", "4"}}},
        {12,
         "daily-activity",
         "Daily Activity",
         "Multiple Choice",
         std::nullopt,
         3,
         0,
         false,
         true,
         false,
         "How active are you on a typical day?",
         "",
         "Your daily activity helps us pace your programme.",
         {"Think about an ordinary weekday."},
         {{"Mostly sitting", "1"},
          {"On my feet some of the day", "2"},
          {"Active most of the day", "3"},
          {"Very active", "4"}}},
    };
    return defs;
}

const std::vector<SeriesDef> &series()
{
    static const std::vector<SeriesDef> defs{
        {101, "lower-body-mobility", "Lower Body Mobility", 1, "Squat, ankle and hip checks for the lower body."},
        {102, "upper-body-mobility", "Upper Body Mobility", 2, "Shoulder, upper back and neck checks."},
        {103, "balance-and-core", "Balance and Core", 1, "How steady you are on one leg and through your trunk."},
    };
    return defs;
}

// The last category has no series: the module shows it as single tiles of every assessment
// that has a thumbnail.
const std::vector<CategoryDef> &categories()
{
    static const std::vector<CategoryDef> defs{
        {1, "Mobility", 1, {101, 102}},
        {2, "Stability", 2, {103}},
        {3, "Quick Checks", 3, {}},
    };
    return defs;
}

// Both toJson() and addAssessmentMedia() ask this, so a linked choice image is also a listed one.
// The "Multiple Choice" rows have choices but no images, and the "Video-Slider" rows have no
// choices at all.
bool hasChoiceImages(const AssessmentDef &a)
{
    return a.type == "Drop-down" || a.type == "Discrete slider";
}
std::string thumbnailOf(const AssessmentDef &a)
{
    return "assessment-" + a.slug + ".jpg";
}
std::string videoOf(const AssessmentDef &a)
{
    return "assessment-" + a.slug + ".mp4";
}
// The index counts from 0 but file names count from 1: index 0 of "hip-rotation" gives
// assessment-hip-rotation-1.jpg.
std::string choiceImageOf(const AssessmentDef &a, std::size_t index)
{
    return "assessment-" + a.slug + "-" + std::to_string(index + 1) + ".jpg";
}
std::string seriesThumbnailOf(const SeriesDef &s)
{
    return "series-" + s.slug + ".png";
}

Json toJson(const AssessmentDef &a, const MediaLinks &links)
{
    // Starts as an explicit array so that an assessment without choices sends [] and not null.
    Json values = Json::array();
    for (std::size_t i = 0; i < a.choices.size(); ++i) {
        // Choice ids are the assessment id times 100 plus the position from 1, so the third choice
        // of assessment 4 gets 403. They stay unique across assessments up to 100 choices each; a
        // 101st choice of assessment 4 would get 501, the first id of assessment 5.
        Json value{{"id", a.id * 100 + static_cast<int>(i) + 1},
                   {"description", a.choices[i].description},
                   {"assessment_id", a.id},
                   {"value", a.choices[i].value}};
        if (hasChoiceImages(a))
            value["assessment_value_image"] = links(choiceImageOf(a, i));
        values.push_back(std::move(value));
    }
    // Optional keys are left out where an assessment has nothing for them, as a real server does.
    Json json{{"id", a.id}, {"partner_id", kPartnerId}, {"label", a.label}};
    if (a.hasThumbnail)
        json["assessment_thumbnail"] = links(thumbnailOf(a));
    if (a.hasVideo)
        json["assessment_video"] = links(videoOf(a));
    json["assessment_type"] = a.type;
    // Both branches are wrapped in Json because the conditional operator needs one common type for
    // a number and a null.
    json["assessment_series_id"] = a.seriesId ? Json(*a.seriesId) : Json(nullptr);
    json["assessment_category_id"] = a.categoryId;
    json["cues"] = a.cues;
    json["description"] = a.description;
    json["available_assessment_values"] = std::move(values);
    json["is_bilateral"] = a.bilateral;
    json["assessment_question"] = a.question;
    if (!a.directions.empty())
        json["answering_directions"] = a.directions;
    // Assessments outside a series have 0 here, as there is no order to give.
    if (a.subOrder != 0)
        json["sub_assessment_order"] = a.subOrder;
    json["primary_assessment_id"] = nullptr;
    return json;
}

Json toJson(const SeriesDef &s, const MediaLinks &links)
{
    return {{"id", s.id},
            {"name", s.name},
            {"order", s.order},
            {"description", s.description},
            {"thumbnail_url", links(seriesThumbnailOf(s))}};
}

// For ids taken from the category table only. An id absent from series() would dereference the end
// iterator, so add a series there before naming it in a category.
const SeriesDef &seriesById(int id)
{
    const auto &all = series();
    return *std::find_if(all.begin(), all.end(), [id](const SeriesDef &s) { return s.id == id; });
}

} // namespace

Json assessments(const MediaLinks &links)
{
    Json list = Json::array();
    for (const AssessmentDef &a : definitions())
        list.push_back(toJson(a, links));
    return list;
}

// Builds JSON only for the matching row; an unknown id gives no value, which lets the caller tell
// it from a real result.
std::optional<Json> assessment(int id, const MediaLinks &links)
{
    for (const AssessmentDef &a : definitions()) {
        if (a.id == id)
            return toJson(a, links);
    }
    return std::nullopt;
}

// Checks the id against the same table as assessment() but needs no MediaLinks and builds no JSON.
bool isKnownAssessment(int id)
{
    const auto &defs = definitions();
    return std::any_of(defs.begin(), defs.end(), [id](const AssessmentDef &a) { return a.id == id; });
}

// Sends each series twice: once in the flat list and once inside the category that names it. Both
// copies come from the same toJson(), so they are equal.
Json assessmentsDimensions(const MediaLinks &links)
{
    Json allSeries = Json::array();
    for (const SeriesDef &s : series())
        allSeries.push_back(toJson(s, links));
    Json allCategories = Json::array();
    for (const CategoryDef &c : categories()) {
        // A category without series, such as 3, keeps this empty array and sends [].
        Json nested = Json::array();
        for (int id : c.seriesIds)
            nested.push_back(toJson(seriesById(id), links));
        allCategories.push_back(
            {{"id", c.id}, {"name", c.name}, {"order", c.order}, {"assessment_series", std::move(nested)}});
    }
    return {{"assessment_series", std::move(allSeries)}, {"assessment_categories", std::move(allCategories)}};
}

// Appends to the caller's list without clearing it. The conditions mirror those in toJson():
// "shoulder-flexion" adds its video and four choice images, but no thumbnail. A new media link in
// toJson() needs its name added here too.
void addAssessmentMedia(std::vector<std::string> &names)
{
    for (const AssessmentDef &a : definitions()) {
        if (a.hasThumbnail)
            names.push_back(thumbnailOf(a));
        if (a.hasVideo)
            names.push_back(videoOf(a));
        if (hasChoiceImages(a)) {
            for (std::size_t i = 0; i < a.choices.size(); ++i)
                names.push_back(choiceImageOf(a, i));
        }
    }
    // Series thumbnails have no flag, since toJson() links one for every series.
    for (const SeriesDef &s : series())
        names.push_back(seriesThumbnailOf(s));
}

// The ids and values repeat entries of definitions() by hand, so a change to those rows has to be
// carried over here.
std::vector<SampleAnswers> sampleAnswers()
{
    // Assessment 7 is bilateral and so has a left "2" (10 to 30 seconds) and a right "3" (over 30
    // seconds); 1 and 12 are not and use the single value.
    return {
        {"sample-user-progress",
         {{1, "2", std::nullopt, std::nullopt}, {7, std::nullopt, "2", "3"}, {12, "3", std::nullopt, std::nullopt}}}};
}

} // namespace zuno::sandbox
