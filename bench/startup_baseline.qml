import QtQuick

// The baseline of the start-up benchmark: a bare window showing one image.
Image {
    required property url imageUrl
    source: imageUrl
    fillMode: Image.PreserveAspectFit
}
