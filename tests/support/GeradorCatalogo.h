#pragma once
// Fills an empty local database (schema already created) with a large, realistic catalogue for
// benchmarks: products spread over three business units, each priced in three price tables,
// families and groups (a few families in no group, some in two), commission bands (a few
// products with a band code without bands), running and ended promotions, discounts per
// operation and payment condition, customers and their orders. Deterministic for a given seed.
// Dates are relative to the engine's "now", so the test clock applies.
#include <QString>
#include <QtGlobal>

struct sqlite3;

struct GeradorCatalogo {
    int produtos = 10000;
    int empresa = 1;
    int clientes = -1;        // -1: one customer per 20 products
    int pedidosPorCliente = 2;
    int pedidos = -1;         // -1: pedidosPorCliente for each customer; else this many, spread over them
    int titulos = 0;          // receivable titles, spread over the customers
    int itensPorPedido = 8;
    bool usuario = true;      // also the user 15 (DESRET 5) beside ADMIN
    quint32 semente = 20240307;

    // The business units and, numbered alike, the price tables.
    static constexpr int unidades[3] = {10, 20, 30};

    // Throws std::runtime_error on any engine error.
    void gera(sqlite3* banco) const;
};
