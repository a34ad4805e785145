import QtQuick

// The list's rows, flattened from the categories: a heading per named category, its tiles and
// the space after it. Updated row by row, so unchanged rows keep their delegates.
ListModel {
    id: model

    function rowsOf(categories) {
        const out = [];
        for (let c = 0; c < categories.length; ++c) {
            const category = categories[c];
            if (category.name !== "")
                out.push({ kind: "heading", text: category.name, description: "", imageUrl: "",
                           isComplete: false, category: c, tile: -1 });
            const tiles = category.assessmentInfos;
            for (let t = 0; t < tiles.length; ++t)
                out.push({ kind: "tile", text: tiles[t].name, description: tiles[t].description,
                           imageUrl: tiles[t].thumbnailUrl, isComplete: tiles[t].isComplete,
                           category: c, tile: t });
            out.push({ kind: "gap", text: "", description: "", imageUrl: "", isComplete: false,
                       category: c, tile: -1 });
        }
        return out;
    }

    function same(a, b) {
        return a.kind === b.kind && a.text === b.text && a.description === b.description
            && a.imageUrl === b.imageUrl && a.isComplete === b.isComplete
            && a.category === b.category && a.tile === b.tile;
    }

    function update(categories) {
        const next = rowsOf(categories || []);
        const shared = Math.min(next.length, model.count);
        for (let i = 0; i < shared; ++i) {
            if (!same(model.get(i), next[i]))
                model.set(i, next[i]);
        }
        if (model.count > next.length)
            model.remove(next.length, model.count - next.length);
        for (let i = shared; i < next.length; ++i)
            model.append(next[i]);
    }
}
