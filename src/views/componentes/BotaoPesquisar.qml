import QtQuick
import QtQuick.Controls

// The search button of a report screen.
BotaoAcao {
    objectName: "btPesquisar"
    text: "Pesquisar"
    principal: true
}
