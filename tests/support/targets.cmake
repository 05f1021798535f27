# Tools run by hand, never by ctest.
# gera_icones: draws the PNG icons of assets/icons.
add_executable(gera_icones EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/ferramentas/GeraIcones.cpp)
target_link_libraries(gera_icones PRIVATE Qt6::Gui)
# capturas: screenshots of the login, password-change and main-menu screens (scripts/screenshots).
add_executable(capturas EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/ferramentas/Capturas.cpp)
target_link_libraries(capturas PRIVATE test_support)

# servidor_empresa: the company server with the sample company, for a synchronisation tried by hand,
#   or (--sql) the statements of a synchronised device
#   build/servidor_empresa [--endereco 127.0.0.1]... [--porta 911] [--servico NOME] [--grande] [--sql]
add_executable(servidor_empresa ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/programas/servidor_empresa.cpp)
target_link_libraries(servidor_empresa PRIVATE test_support)

# capturas_telas: screenshots of the customer, product, receivables, reminder, stock-count, order and
# message screens (scripts/screenshots).
add_executable(capturas_telas EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/ferramentas/CapturasTelas.cpp)
target_link_libraries(capturas_telas PRIVATE test_support)

# The sample-company test seeds its database from `servidor_empresa --sql`.
add_dependencies(tst_empresa_exemplo servidor_empresa)
